/*
 * Follows the game from launch through videos, title and survival menu, and tests the pop-up and
 * the skeleton button on canvases of their own. Many checks press a key once more after a window
 * or video has gone, to see that just one receiver hears each press. TestGame serves where the
 * state on arrival matters, MenuGame where the screen should have settled.
 */
#include <gtest/gtest.h>

#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "core/globals.h"
#include "frontend/common/pop_up.h"
#include "frontend/common/skeleton_button.h"
#include "frontend/menu_game.h"
#include "frontend/title/options_menu.h"
#include "frontend/video_player_scene_manager.h"

namespace ww {
namespace {

using enum Key;

TEST(Launch, ANewPlayerSeesTheIntroAndFliesAndAnyoneElseGetsTheTitle) {
  {
    // The stored 0 is overruled for a new player, whose first flight has assist on; the returning
    // player below keeps it.
    TestGame game({.stored = {{keys::kIsAssistMode, 0}}});
    game.EnterScene(kSplashScene);
    ASSERT_TRUE(game.WaitUntil([] { return ActiveScene() == kVideoScene; }));
    game.Press(kEscape);
    ASSERT_TRUE(game.WaitUntil([] { return ActiveScene() == kGameplayScene; }));
    EXPECT_TRUE(IsFirstFlight());
    EXPECT_TRUE(globals.isAssistMode);
  }
  // The first game has gone out of scope by now, so the two never exist side by side.
  MenuGame game(kSplashScene, {.preset = 3, .stored = {{keys::kIsAssistMode, 0}}});
  EXPECT_EQ(ActiveScene(), kTitleScene);
  EXPECT_FALSE(globals.isAssistMode);
  game.Wait(1);
  game.TapOn({"Start"});
  EXPECT_EQ(ActiveScene(), kMapScene);
}

TEST(Title, LoadGameCanBeChosenAndLeadsNowhere) {
  MenuGame game(kTitleScene, {.preset = 3});
  game.Wait(1);
  // Picks the second entry; afterwards kUp and kReturn must still start the game, so the dead end
  // does not swallow later input.
  game.Type({kDown, kReturn, kEscape});
  EXPECT_EQ(ActiveScene(), kTitleScene);
  game.TapOn({"LoadGame"});
  EXPECT_EQ(ActiveScene(), kTitleScene);
  game.Type({kUp, kReturn});
  EXPECT_EQ(ActiveScene(), kMapScene);
}

TEST(Launch, TheFirstTitleTakesBackWhatTheFirstFlightGave) {
  TestGame game;
  const int freshHealth = Save().PlayerHealth;
  Save().coins = 70;
  Save().playerLevel = Save().TrainingLevel = 31;
  Save().playerXP = 120;
  // Brings PlayerHealth in line with the raised level, so the check below shows that the stats are
  // derived anew after the reset.
  Save().DeriveStats();
  game.EnterScene(kTitleScene);
  EXPECT_EQ(Save().PlayerHealth, freshHealth);

  game.Relaunch();
  EXPECT_EQ(std::tuple(Save().coins, Save().playerLevel, Save().TrainingLevel, Save().playerXP),
            std::tuple(0, 1, 1, 0));
  // The reset happens once: coins earned after the first title survive the next.
  Save().coins = 70;
  game.EnterScene(kTitleScene);
  EXPECT_EQ(Save().coins, 70);
}

TEST(Video, EachClipLeadsOnEvenIfSkippedTwice) {
  struct Case {
    int mission;
    int videoIndex;
    SceneIndex next;
  };
  // Without a replay the clip leads to the title, whichever mission is current; a replay leads
  // back to the map.
  for (const Case& clip : {Case{0, kNoReplay, kTitleScene}, {4, kNoReplay, kTitleScene}, {4, kEndingClip, kMapScene}}) {
    TestGame game({.preset = 4, .stored = {{keys::kCurrentMission, clip.mission}}});
    globals.introComplete = true;
    globals.videoIndex = clip.videoIndex;
    game.EnterScene(kVideoScene);
    // Queues one skip and sends a second with no wait between, so the clip must not move on twice.
    GetInput().Post(KeyEvent{kReturn, true});
    game.Hold(kEscape);
    EXPECT_EQ(ActiveScene(), clip.next) << clip.mission << " " << clip.videoIndex;
    // Cleared so that the next video is not taken for a replay.
    EXPECT_EQ(globals.videoIndex, kNoReplay);
  }
}

TEST(Cheats, ExistOnlyInDebugMode) {
  for (bool debug : {false, true}) {
    MenuGame game(kTitleScene, {.preset = 3, .debug = debug});
    game.Type({kC, kReturn});
    EXPECT_EQ(Save().coins == 1'000'000, debug);
  }
}

TEST(Cheats, QuickLoadTakesOnlyAMissionNumber) {
  MenuGame game(kTitleScene, {.preset = 3, .debug = true});
  game.Type({kQ});
  TextField& typed = Control("PopUp").Get<PopUp>()->GetTextField();
  // 0 and 33 lie just outside the range, and 7x starts with a valid number but must be refused as
  // a whole.
  for (std::string_view wrong : {"", "0", "33", "7x"}) {
    typed.SetText(wrong);
    game.ClickOn({"Ok"});
    EXPECT_TRUE(game.Shows("BETWEEN 1-32")) << wrong;
    game.Type({kReturn});
  }
  typed.SetText("12");
  // The field takes this key to finish typing, so the save still has the two completed missions of
  // preset 3.
  game.Type({kReturn});
  EXPECT_EQ(Save().missionsCompleted, 2) << "a key only ends the typing";
  game.ClickOn({"Ok"});
  // Loading mission 12 means that the 11 before it are completed.
  EXPECT_EQ(Save().missionsCompleted, 11);
  EXPECT_EQ(ActiveScene(), kTitleScene);
}

TEST(OptionsMenu, SwitchesMusicAndHandsBackToTheTitle) {
  MenuGame game(kTitleScene, {.preset = 3});
  game.Find<OptionsMenu>()->InitOptionsMenu();
  game.Wait(1);
  game.Type({kReturn, kEscape});
  EXPECT_FALSE(globals.AllowBgMusic);
  EXPECT_EQ(ActiveScene(), kTitleScene);
  game.Wait(1);
  // Starts the game from the title, which shows that the options menu no longer takes the keys.
  game.Type({kReturn});
  EXPECT_EQ(ActiveScene(), kMapScene);
}

TEST(PopUp, AnswersOnceAndCanBeReopenedWhileClosing) {
  MenuGame game(kSurvivalScene, {.preset = 8});
  PopUp& popUp = PopUp::Create(Canvas::Create("Test"));
  int yeses = 0;
  int closes = 0;
  popUp.CreateAsConfirmDialogue("First", "?", [&] { ++yeses; });
  popUp.addedNoCallback = [&] { ++closes; };
  game.Wait(0.3f);
  game.Click(PixelOf("Yes"));
  // Comes while the pop-up is already closing, and must not count as a second yes.
  game.Click(PixelOf("Yes"));
  popUp.CreateAsMessage("Second", "!", false);
  // The message was created with false and stays open on this key; escape closes it.
  game.Type({kReturn});
  EXPECT_TRUE(popUp.IsOpen());
  game.Type({kEscape});
  EXPECT_FALSE(popUp.IsOpen());
  EXPECT_EQ(std::pair(yeses, closes), std::pair(1, 1));
  // With preset 8 a confirming key would have started a survival game here.
  EXPECT_EQ(ActiveScene(), kSurvivalScene) << "the screen beneath heard a key";
}

TEST(SkeletonButton, LetsGoOfAPressThatLeavesIt) {
  MenuGame game(kTitleScene, {.preset = 3});
  Skeleton* rig = nullptr;
  int releases = 0;
  {
    Assembly assembly;
    Box button = Box("Padlock").In(Canvas::Create("Test")).Size({80, 80}).Rig("padlock").As(rig).Blocker();
    // Needs the statement above to have run, since As fills in rig there and it is dereferenced
    // here.
    button.With<SkeletonButton>(*rig, "idle", "unlock").Get<PointerTarget>().onUp = [&](const PointerEvent&) {
      ++releases;
    };
  }
  game.Send(TouchEvent{0, TouchPhase::kBegan, PixelOf("Padlock")});
  EXPECT_EQ(rig->CurrentAnimation(), "idle");
  // Slides the finger off the button without lifting it; that alone must play the release
  // animation and call onUp once.
  game.Send(TouchEvent{0, TouchPhase::kMoved, {5, 5}});
  EXPECT_EQ(rig->CurrentAnimation(), "unlock");
  EXPECT_EQ(releases, 1);
}

TEST(SurvivalMenu, OpensAfterSevenMissions) {
  // Preset 7 has six missions completed and is sent back to the map; preset 8 has the required
  // seven.
  for (auto [preset, next] : {std::pair{7, kMapScene}, {8, kGameplayScene}}) {
    MenuGame game(kSurvivalScene, {.preset = preset});
    game.Type({kPadSouth});
    EXPECT_EQ(ActiveScene(), next);
    EXPECT_EQ(IsSurvivalGame(), next == kGameplayScene);
  }
}

TEST(SurvivalMenu, CountsUpTheLastRunOnce) {
  TestGame game({.preset = 8, .stored = {{keys::kTotalWavesSurvived, 9}, {keys::kTotalSurvivalKills, 140}}});
  globals.didComeFromSurvivalScene = true;
  globals.wavesThisRun = 4;
  globals.killsThisRun = 57;
  game.EnterScene(kSurvivalScene);
  // The run's own count starts at 0 above a stored total that is shown in full from the start.
  EXPECT_TRUE(game.Shows("0\n140"));
  game.Wait(3.1f);
  EXPECT_TRUE(game.Shows("57\n140") && game.Shows("4\n9"));
  game.EnterScene(kSurvivalScene);
  // On the second visit the total stands alone, with no line for a run above it.
  EXPECT_TRUE(game.Shows("140") && !game.Shows("\n140"));
}

}  // namespace
}  // namespace ww
