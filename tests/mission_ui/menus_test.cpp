/*
 * Plays the start screen and the pause menu with the devices a player may use, and checks the
 * choices made there. The start screen sets the difficulty, slows time until play begins and lists
 * the controls that apply. The pause menu stops time and must set it going again on every way out
 * that is tested. Selections are reached by counting moves from the button selected first, so a
 * change in the order of buttons shows up here.
 */
#include "core/audio_manager.h"
#include "core/mission/mission_manager.h"
#include "mission_ui/menus/pause_menu.h"
#include "mission_ui/menus/utility_menu.h"
#include "mission_ui/screen_game.h"

namespace ww {
namespace {

void Pause(ScreenGame& game) {
  switch (game.device) {
    case Device::kKeyboardAndMouse: game.Press(Key::kEscape); break;
    case Device::kPad: game.Press(Key::kPadStart); break;
    // Touch has no key for this, so the tap goes to a point 40 canvas units in from the far corner
    // of the screen.
    case Device::kTouch: game.Tap(ScreenSize() - Vec2{40, 40} * Canvas::PixelsPerUnit()); break;
  }
  // Gives the menu time to open before the caller looks at it.
  game.Wait(0.2f);
}

TEST(StartScreen, EachDeviceChoosesADifficulty) {
  for (Device device : kDevices) {
    ScreenGame game({.mission = 3, .start = false}, device);
    EXPECT_FLOAT_EQ(TimeScale(), 0.1f);
    // Hard pays double, and its button must say so before the choice is made.
    EXPECT_TRUE(game.Shows(std::to_string(Mission().rewardInCoins * 2)));
    game.Choose(Director().utilityMenu->startingButtons[2], 3);
    game.Wait(0.5f);
    EXPECT_TRUE(globals.gameplayStarted);
    EXPECT_FALSE(Director().utilityMenu->IsActive());
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_EQ(globals.gameModeType, GamePlayMode::Hard);
    // The number stored is that of the difficulty, which the next start screen reads back.
    EXPECT_EQ(game.store.GetInt(keys::kGamePlayModeType), 2);
  }
}

TEST(StartScreen, ThePadsHighlightIsOnTheDifficultyThatSubmitStarts) {
  // Stored values outside the range are brought to its nearest end: 7 becomes 2 and -3 becomes 0.
  for (auto [stored, expected] : {std::pair{0, 0}, {2, 2}, {7, 2}, {-3, 0}}) {
    ScreenGame game({.mission = 1, .start = false, .stored = {{keys::kGamePlayModeType, stored}}}, Device::kPad);
    const UtilityMenu& menu = *Director().utilityMenu;
    const Object& rays = *menu.object.Find("Rays");
    EXPECT_TRUE(rays.IsActive());
    // The highlight and the selection could drift apart, so the place of the rays is checked
    // before the press and the outcome after it.
    EXPECT_EQ(rays.Position(), menu.startingButtons[expected]->Position());
    game.Press(Key::kPadSouth);
    EXPECT_EQ(globals.gameModeType, static_cast<GamePlayMode>(expected));
  }
}

TEST(StartScreen, OnlyTheFirstChoiceCounts) {
  ScreenGame game({.mission = 1, .start = false});
  Director().utilityMenu->startingButtons[0]->Submit();
  // Comes in the same frame as the first choice, before the screen can have closed.
  Director().utilityMenu->startingButtons[2]->Submit();
  EXPECT_EQ(globals.gameModeType, GamePlayMode::Easy);
}

TEST(StartScreen, ListsOnlyTheControlsOfThisMission) {
  // Escape skips the lessons of the first flight, which cannot be paused; the first win brings the dash, and a rear
  // gun the special. The first flight lends a proton cannon. Touch play lists its dash and special buttons alike.
  struct Case {
    int mission;
    int rearGun;
    const char* escape;
    const char* notEscape;
    bool dash;
    bool special;
  };
  for (auto [mission, rearGun, escape, notEscape, dash, special] : {Case{0, 0, "Skip", "Pause", false, true},
                                                                    {1, 0, "Pause", "Skip", false, false},
                                                                    {3, 0, "Pause", "Skip", true, false},
                                                                    {3, 1, "Pause", "Skip", true, true}}) {
    // The rear gun is stored under its item key, where 0 means that the player has none.
    const std::string_view gun = keys::Item(RearGunType::FlameThrower);
    for (Device device : {Device::kKeyboardAndMouse, Device::kTouch}) {
      ScreenGame game({.mission = mission, .start = false, .stored = {{gun, rearGun}}}, device);
      const bool keyboard = device == Device::kKeyboardAndMouse;
      // Touch play has no Escape key, so neither of its two meanings may be listed there.
      EXPECT_EQ(game.Shows(escape), keyboard) << "mission " << mission;
      EXPECT_FALSE(game.Shows(notEscape)) << "mission " << mission;
      EXPECT_EQ(game.Shows("Dash"), dash) << "mission " << mission << (keyboard ? "" : ", by touch");
      EXPECT_EQ(game.Shows("Special"), special)
          << "mission " << mission << ", rear gun " << rearGun << (keyboard ? "" : ", by touch");
    }
  }
}

TEST(StartScreen, ARowOfTheControlHelpKeepsItsSpanWhenItsLastEntryIsLeftOut) {
  // On the pad the special is the last entry, and it is left out before the plane has a rear gun.
  ScreenGame game({.mission = 3, .start = false}, Device::kPad);
  const Object& row = *Director().utilityMenu->object.Find("Pad");
  std::vector<float> shown;
  for (const auto& entry : row.Children()) {
    // Takes an entry's own flag, so the result depends on the entry alone and not on its parents.
    if (entry->IsActiveSelf()) shown.push_back(entry->LocalPosition().x);
  }
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown.front(), row.Children().front()->LocalPosition().x);
  // The row's last child is the hidden special, and the last visible entry must have moved into
  // its place.
  EXPECT_EQ(shown.back(), row.Children().back()->LocalPosition().x);
  // Equal gaps show that the middle entry moved too, and not just the last one.
  EXPECT_FLOAT_EQ(shown[1] - shown[0], shown[2] - shown[1]);
}

TEST(StartScreen, EachDeviceStartsASurvivalRun) {
  for (Device device : kDevices) {
    ScreenGame game({.mission = TestGame::kSurvival, .start = false}, device);
    // A survival run has no choice of difficulty, so this one button starts it.
    game.Confirm(Director().utilityMenu->exitButton);
    EXPECT_TRUE(globals.gameplayStarted);
  }
}

TEST(PauseMenu, EachDeviceResumesAndLeaves) {
  for (Device device : kDevices) {
    ScreenGame game({.mission = 1, .quiet = true}, device);
    game.Wait(1);
    PauseMenu& menu = *Director().pauseMenu;
    Pause(game);
    EXPECT_EQ(TimeScale(), 0);
    // Keyboard and pad press submit without moving first, so resume must be the button selected
    // when the menu opens.
    game.Confirm(menu.resumeButtonMobile);
    game.Wait(0.2f);
    EXPECT_FALSE(menu.IsActive());
    EXPECT_FALSE(globals.resetControls);
    EXPECT_EQ(TimeScale(), 1);

    Pause(game);
    game.Choose(menu.hqButtonMobile, 2);
    EXPECT_EQ(ActiveScene(), kMapScene);
    // Leaving must undo the pause as well, or the map would open with time at a standstill.
    EXPECT_EQ(TimeScale(), 1);
  }
}

TEST(PauseMenu, EscapeOpensItOrClosesItButNeverBoth) {
  ScreenGame game({.mission = 1, .quiet = true});
  for (bool open : {true, false, true}) {
    // One press may do one thing. If it both opened and closed the menu, the state would not
    // alternate.
    game.Cancel();
    game.Wait(0.3f);
    EXPECT_EQ(Director().pauseMenu->IsActive(), open);
  }
}

TEST(PauseMenu, RetryIsFreeButNeedsAHeartFromMissionEight) {
  // Below mission eight no heart is needed; in mission 9 the button is missing at 0 hearts and
  // present at 2.
  for (auto [mission, hearts, offered] : {std::tuple{7, 0, true}, {9, 0, false}, {9, 2, true}}) {
    ScreenGame game({.mission = mission, .quiet = true, .hearts = hearts});
    Pause(game);
    CustomButton& retry = *Director().pauseMenu->retryButtonMobile;
    ASSERT_EQ(retry.IsActive(), offered) << mission;
    if (!offered) continue;
    game.Click(game.Middle(retry));
    game.Step(2);
    EXPECT_TRUE(Director().utilityMenu->IsActive());
    // The retry leads back to the start screen with the hearts unchanged, unlike a retry after a
    // loss.
    EXPECT_EQ(game.Hearts(), hearts);
  }
}

TEST(PauseMenu, SwitchesStartOnAndMusicStaysOffAfterResuming) {
  ScreenGame game({.mission = 1, .quiet = true});
  // With no stored state the menu has to fall back on its defaults, which are on.
  game.store.Delete(keys::kMusicState);
  game.store.Delete(keys::kSoundState);
  Pause(game);
  PauseMenu& menu = *Director().pauseMenu;
  EXPECT_TRUE(menu.musicButton->IsOn());
  EXPECT_TRUE(menu.soundButton->IsOn());

  // Two moves back from the button selected first end on the music switch.
  game.Choose(menu.musicButton, -2);
  game.Cancel();
  game.Wait(0.2f);
  // The fallback is 1, so a 0 can come only from a value that was written.
  EXPECT_EQ(game.store.GetInt(keys::kMusicState, 1), 0);
  EXPECT_TRUE(Audio().MusicSource().mute);
}

}  // namespace
}  // namespace ww
