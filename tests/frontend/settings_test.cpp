/*
 * Works the settings window by taps and keys, then checks the globals it switches and that neither
 * the map nor a scene beneath reacts. Some checks relaunch the game or reset the save to see what
 * is kept.
 */
#include <gtest/gtest.h>

#include "core/audio_manager.h"
#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "core/globals.h"
#include "frontend/menu_game.h"

namespace ww {
namespace {

using enum Key;

TEST(Settings, SwitchesStartOnAndSurviveARestart) {
  MenuGame game(kMapScene, {.preset = 5});
  // One tap on a switch flips it, so finding music, sound and assist off afterwards shows that
  // they had been on.
  game.TapOn({"Settings", "Music", "Sound", "AccessibilityTab", "aimAssist", "staticDpads", "colorBlind", "Close"});
  EXPECT_FALSE(globals.IsSettingsMenuOpen);

  game.Relaunch();
  // The stored switches are read back into the globals on the way through the splash scene.
  game.EnterScene(kSplashScene);
  game.Wait(0.2f);
  EXPECT_FALSE(globals.AllowBgMusic || globals.AllowMusic || globals.isAssistMode);
  EXPECT_TRUE(globals.fixDpadsPosition);
}

TEST(Settings, KeysSkipRowsThatDoNothingAndNeverReachTheMap) {
  MenuGame game(kMapScene, {.preset = 5});
  game.Type({kEscape, kRight, kReturn});
  ASSERT_TRUE(globals.IsSettingsMenuOpen);
  game.Type({kUp, kReturn});
  EXPECT_TRUE(game.Shows("ENGLISH"));
  game.Type({kEscape, kRight, kDown, kDown, kReturn});
  EXPECT_TRUE(globals.fixDpadsPosition);
  game.Type({kEscape});
  EXPECT_FALSE(globals.IsSettingsMenuOpen);
  EXPECT_TRUE(globals.onMainHQ);
}

TEST(Settings, ProgressIsResetOnlyByAYes) {
  MenuGame game(kMapScene, {.preset = 12});
  game.ClickOn({"Settings"});
  game.Type({kDown, kDown, kReturn, kRight, kReturn});
  // The key that answers no must not also press the reset row, which is still selected underneath.
  EXPECT_FALSE(game.Shows("ALL PROGRESS")) << "the no reopened the question";
  game.Type({kReturn, kEscape});
  game.ClickOn({"Reset", "No"});
  EXPECT_EQ(Save().missionsCompleted, 11);

  // Music is switched off first so that its return to on proves the reset covers settings too.
  game.ClickOn({"Music", "Reset"});
  // Click does not wait for things to settle, so the change of scene is caught as it happens.
  game.Click(PixelOf("Yes"));
  ASSERT_TRUE(game.WaitUntil([] { return ActiveScene() == kVideoScene; }));
  EXPECT_EQ(std::tuple(Save().missionsCompleted, Save().coins, game.Hearts()), std::tuple(0, 0, 0));
  EXPECT_TRUE(globals.AllowBgMusic);
}

TEST(Settings, AfterAReplayTheMapAnswersAndPlaysMusic) {
  MenuGame game(kMapScene, {.preset = 31});
  // Preset 31 has 30 missions won, one short of what the third video needs.
  game.ClickOn({"Settings", "Videos", "Video3"});
  EXPECT_TRUE(globals.IsSettingsMenuOpen) << "the ending is locked until mission 31 is won";
  game.Click(PixelOf("Video1"));
  ASSERT_EQ(ActiveScene(), kVideoScene);
  EXPECT_EQ(Audio().MusicSource().Clip(), "");
  game.Type({kReturn});
  ASSERT_EQ(ActiveScene(), kMapScene);
  EXPECT_EQ(Audio().MusicSource().Clip(), "mainMenuMusic");
  EXPECT_TRUE(Audio().MusicSource().IsPlaying());
  // The map must take clicks again after the replay, although the settings window was open when it
  // began.
  game.ClickOn({"Survival"});
  EXPECT_EQ(ActiveScene(), kSurvivalScene);
}

}  // namespace
}  // namespace ww
