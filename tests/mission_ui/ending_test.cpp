/*
 * Wins or loses missions and checks the end screen that follows: what is paid and saved, which
 * cards and sidekicks are shown, and where the buttons lead. A win runs in a fixed order, from
 * unlocks to the chest to the buttons, and a press at one stage must not reach the next. Tests
 * that need the whole way there win the mission for real, while ShowWin sets up the save and opens
 * the screen directly. Rewards are checked in the store as well as in memory, since they must
 * survive a relaunch.
 */
#include "core/audio_manager.h"
#include "core/mission/mission_manager.h"
#include "mission_ui/ending/game_over_desktop.h"
#include "mission_ui/ending/game_over_menu_manager.h"
#include "mission_ui/ending/side_kick_unlock_manager.h"
#include "mission_ui/ending/unlock_manager.h"
#include "mission_ui/screen_game.h"

namespace ww {
namespace {

/// Opens the end screen of a win without the fight or the fly-out.
GameOverMobile& ShowWin(ScreenGame& game, int mission, bool boss) {
  // One mission fewer is completed than is being played, which makes this a first win and not a
  // replay.
  Save().currentMission = mission;
  Save().missionsCompleted = mission - 1;
  // No fight runs here, so the sidekick reward is copied from the mission data by hand, before the
  // screen is shown.
  Mission().isUnlockSideKick = Design().GetMissions(mission)["Rewards"].Int("SideKick");
  globals.isMissionComplete = true;
  game.EndScreen().Show(0, mission, boss);
  return game.EndScreen();
}

TEST(EndScreen, TheChestPaysOnceAndSavesAtOnce) {
  // The reward of 25 is halved on Easy and rounded down from 12.5 to 12, paid as it is on Medium,
  // and doubled to 50 on Hard.
  for (auto [difficulty, paid] :
       {std::pair{GamePlayMode::Easy, 12}, {GamePlayMode::Medium, 25}, {GamePlayMode::Hard, 50}}) {
    ScreenGame game({.mission = 9, .difficulty = difficulty, .quiet = true});
    Mission().rewardInCoins = 25;
    game.WinToChest();
    // Read after the win, so coins earned in the fight don't count as the chest's pay.
    const int coins = Save().coins;
    game.OpenChest();
    // The store is read before any button is used: a player who quits right after opening the
    // chest keeps the reward.
    EXPECT_EQ(game.store.GetInt(keys::kCoins), coins + paid);
    EXPECT_EQ(game.store.GetInt(keys::kMissionsCompleted), 9);
    EXPECT_EQ(game.store.GetInt(keys::kSideKickUnlocked), 2);

    game.OpenChest();
    // Calls the handler directly as well, so paying once can't depend on the button being out of
    // reach.
    game.EndScreen().ChestButtonCall();
    game.WaitForButtons();
    game.Relaunch();
    EXPECT_EQ(Save().coins, coins + paid);
    EXPECT_EQ(Save().currentMission, 10);
  }
}

TEST(EndScreen, EachDeviceSeesEveryCardAndGoesOnToTheNextMission) {
  for (Device device : kDevices) {
    ScreenGame game({.mission = 3, .quiet = true}, device);
    game.WinToChest();
    GameOverMobile& screen = game.EndScreen();
    const PList& unlocks = Design().GetMissions(3)["Unlock"];
    // With a single card the step from one card to the next would go untested.
    ASSERT_GT(unlocks.Count(), 1);
    for (const PListEntry& entry : unlocks) {
      game.Wait(3);
      EXPECT_TRUE(game.Shows(unlocks[entry.key].Text("description")));
      // One press is enough for a card; the other two must not fall through to the chest.
      for (int press = 0; press < 3; ++press) game.OpenChest();
      EXPECT_EQ(Save().currentMission, 3) << "the chest lies under the card";
    }
    game.Wait(1.2f);
    game.OpenChest();
    game.WaitForButtons();
    game.Choose(screen.nextMissionButton, 1);
    EXPECT_EQ(ActiveScene(), kMapScene);
    EXPECT_EQ(Save().missionsCompleted, 3);
  }
}

TEST(EndScreen, AReplayPaysAgainButUnlocksNothing) {
  // The save is at mission 6 with five completed, so winning mission 3 must leave that count at 5.
  ScreenGame game({.mission = 3, .quiet = true, .preset = 6});
  game.WinToChest();
  EXPECT_FALSE(game.EndScreen().unlockManager->IsActive());
  const int coins = Save().coins;
  game.OpenChest();
  EXPECT_GT(Save().coins, coins);
  EXPECT_EQ(Save().missionsCompleted, 5);
}

TEST(EndScreen, TheFirstWinLeadsOnlyToTheShop) {
  ScreenGame game({.mission = 1, .quiet = true, .stored = {{keys::kShopTutorial, 0}}});
  game.WinToChest();
  game.Wait(1);
  game.Cancel();
  game.Wait(1.2f);
  game.OpenChest();
  game.WaitForButtons();
  // Cancel must not leave the scene, even with the buttons up.
  game.Cancel();
  ASSERT_EQ(ActiveScene(), kGameplayScene);
  game.Choose(game.EndScreen().shopButton, 1);
  EXPECT_EQ(ActiveScene(), kShopScene);
  EXPECT_EQ(game.store.GetInt(keys::kShopTutorial), 1);
}

TEST(EndScreen, DismissingASidekickLeavesOnlyForTheFirstOne) {
  // Mission 2 brings the first sidekick and leads to the shop; after the one of mission 11 the end
  // screen stays.
  for (auto [mission, scene] : {std::pair{2, kShopScene}, {11, kGameplayScene}}) {
    ScreenGame game({.mission = 1, .quiet = true});
    GameOverMobile& screen = ShowWin(game, mission, true);
    game.Wait(2.5f);
    game.OpenChest();
    // Waits for the popup to accept input, as Return is pressed just once.
    ASSERT_TRUE(game.WaitUntil([&] { return screen.sideKickUnlockManager->allowTouch; }));
    game.Press(Key::kReturn);
    game.Wait(1);
    EXPECT_EQ(ActiveScene(), scene);
  }
}

TEST(EndScreen, MissionThirtyShowsItsSidekickThenItsCardThenAChestThatCanBeSeen) {
  ScreenGame game({.mission = 1, .quiet = true});
  GameOverMobile& screen = ShowWin(game, 30, true);
  game.Wait(3);
  EXPECT_TRUE(game.Shows("Katlando"));
  game.Press(Key::kReturn);
  game.Wait(3);
  EXPECT_TRUE(screen.unlockManager->IsActive());
  game.Press(Key::kReturn);
  game.Wait(1.2f);
  // The fade must be fully transparent again, or it would cover the chest.
  EXPECT_EQ(screen.object.Find("Fade")->Get<Image>()->color.a, 0);
  game.OpenChest();
  game.WaitForButtons();
  EXPECT_FALSE(screen.sideKickUnlockManager->IsActive());
  EXPECT_EQ(Save().missionsCompleted, 30);
}

TEST(EndScreen, TheLastMissionHasNoNext) {
  ScreenGame game({.mission = 1, .quiet = true});
  GameOverMobile& screen = ShowWin(game, kLastMission, true);
  // Opens the chest through its handler, without waiting for it to drop.
  screen.ChestButtonCall();
  game.WaitForButtons();
  // ElementsAre checks the order and the count too, so an extra button for a next mission would
  // fail.
  EXPECT_THAT(screen.buttonList, testing::ElementsAre(screen.shopButton, screen.hqButton));
}

TEST(EndScreen, ARetryCostsAHeartFromMissionEight) {
  // The third value is the hearts left after a retry, and -1 means that none is offered. Mission 9
  // takes one heart of 3 and leaves 2, while mission 7 can be retried with 0.
  for (auto [mission, hearts, left] : {std::tuple{7, 3, 3}, {7, 0, 0}, {9, 3, 2}, {9, 0, -1}}) {
    ScreenGame game({.mission = mission, .quiet = true, .hearts = hearts});
    game.LoseMission();
    game.WaitForButtons();
    ASSERT_EQ(game.EndScreen().retryButton->IsActive(), left >= 0) << mission;
    if (left < 0) continue;
    game.EndScreen().PlayCallback();
    // A double press must cost one heart: in mission 9, 3 becomes 2 and not 1.
    game.EndScreen().PlayCallback();
    game.Step(2);
    EXPECT_FALSE(game.EndScreen().IsActive());
    EXPECT_EQ(game.Hearts(), left) << mission;
  }
}

TEST(EndScreen, ALossIsHeardWithItsOwnMusic) {
  ScreenGame game({.mission = 3});
  Mission().MissionFailed();
  game.WaitForButtons();
  EXPECT_EQ(Audio().MusicSource().Clip(), "bossLoose");
  EXPECT_TRUE(Audio().MusicSource().IsPlaying());
}

TEST(EndScreen, SurvivalKeepsItsBestsAndReturnsToItsMenu) {
  ScreenGame game({.mission = TestGame::kSurvival, .quiet = true, .stored = {{keys::kTotalKillsSurvivalMode, 50}}});
  // The 20 kills are below the stored best of 50, which must stand. No best is stored for waves,
  // so the 40 is written.
  Director().killsThisRun = 20;
  globals.survivalModeWaveCounter = 40;
  game.LoseMission();
  ASSERT_TRUE(game.WaitUntil([] { return ActiveScene() == kSurvivalScene; }, 30));
  EXPECT_EQ(game.store.GetInt(keys::kTotalKillsSurvivalMode), 50);
  EXPECT_EQ(game.store.GetInt(keys::kTotalWavesSurvivalMode), 40);
}

TEST(DesktopEndScreens, ListTheirWaysOut) {
  // The two screens order their buttons differently: two moves reach the shop on both, but the map
  // is three moves away after a loss and one after a win.
  for (auto [won, moves, scene] :
       {std::tuple{false, 2, kShopScene}, {false, 3, kMapScene}, {true, 1, kMapScene}, {true, 2, kShopScene}}) {
    ScreenGame game({.mission = 10, .quiet = true});
    const GameOverMenuManager& ending = *Director().gameOverMenu;
    // The cast gives both branches the base type, so the reference binds to the screen itself and
    // not to a copy.
    GameOverDesktop& screen =
        won ? static_cast<GameOverDesktop&>(*ending.gameOverWinDesktop) : *ending.gameOverLoseDesktop;
    screen.Show();
    EXPECT_EQ(screen.buttonsList.size(), 4);
    game.Choose(screen, moves);
    EXPECT_EQ(ActiveScene(), scene);
  }
}

}  // namespace
}  // namespace ww
