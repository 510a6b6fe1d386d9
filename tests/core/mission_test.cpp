/*
 * Follows whole missions from start to end screen and checks what each outcome leaves behind in
 * the globals, the save record and the store. A test game enters a mission, wins or loses it
 * through kills or shortcuts, and is often relaunched, since only what was stored survives that.
 * Several tests call an ending twice, or a win after a loss, because a mission may end only once.
 * Waiting advances game time, so the limits in seconds are part of what is checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "core/events.h"
#include "core/globals.h"
#include "core/mission/game_shared_data.h"
#include "core/mission/mission_manager.h"
#include "core/mission/volcano_mission.h"
#include "core/observer.h"
#include "enemies/enemy.h"
#include "mission_ui/ending/game_over_menu_manager.h"
#include "mission_ui/ending/game_over_mobile.h"
#include "mission_ui/menus/pause_menu.h"
#include "mission_ui/mission_rules.h"
#include "player/player_controller.h"
#include "stage/bullet_child_effect.h"
#include "support/test_game.h"

namespace ww {
namespace {

using enum GamePlayMode;

constexpr int kBossMission = 2;

bool EndScreenIsOpen() { return Director().gameOverMenu->gameOverMobile->IsActive(); }

TEST(Winning, PaysAndStarsByDifficultyAndOpensTheEndScreen) {
  // The reward is counted in halves: Easy pays 1/2, Medium 2/2 and Hard 4/2, which is double. Two
  // stars are stored beforehand, so Easy must not lower them, and only Hard gets to 3 and sets the
  // unlock flag.
  for (const auto& [difficulty, halves, stars] : {std::tuple{Easy, 1, 2}, {Medium, 2, 2}, {Hard, 4, 3}}) {
    TestGame game({.mission = 1, .difficulty = difficulty, .quiet = true, .stored = {{"MissionStars1", 2}}});
    for (int kill = 0; kill < Mission().totalPointsRequired; ++kill) game.Kill(game.Spawn("DRANVIK1", {8, 5}));
    EXPECT_EQ(Director().coinsThisRun, Mission().rewardInCoins * halves / 2);

    // Stars must be stored before the end screen opens, so that quitting in between loses nothing.
    game.Wait(4.8f);
    EXPECT_FALSE(EndScreenIsOpen());
    EXPECT_EQ(game.store.GetInt("MissionStars1"), stars);
    EXPECT_EQ(game.store.Has(keys::kShowMissionStarUnlock), stars > 2);
    EXPECT_TRUE(game.WaitUntil(EndScreenIsOpen, 2));
    EXPECT_TRUE(Director().gameOverMenu->isBossDefeated);
    EXPECT_THAT(game.Misses(), testing::IsEmpty());
  }
}

TEST(Winning, CountsOnceWheneverThePlayerQuits) {
  for (const int mission : {1, kBossMission}) {
    for (const bool opensChest : {false, true}) {
      TestGame game({.mission = mission, .quiet = true});
      // Read before the win, so the reward is expected exactly once, with or without the chest's
      // button also handling the end.
      const int coins = Save().coins + Mission().rewardInCoins;
      game.WinMission();
      if (opensChest) {
        Director().EndGame();
        Director().ManageStars();
        Director().gameOverMenu->gameOverMobile->ChestButtonCall();
      }
      // Without the chest this quits right after the win, before any end screen.
      game.Relaunch();
      EXPECT_EQ(Save().missionsCompleted, mission);
      EXPECT_EQ(Save().currentMission, mission + 1);
      EXPECT_EQ(Save().coins, coins);
      // No difficulty is given here, and the win is expected to be worth two stars. The next
      // mission must start without any.
      EXPECT_EQ(game.store.GetInt(keys::MissionStars(mission)), 2);
      EXPECT_EQ(game.store.GetInt(keys::MissionStars(mission + 1)), 0);
    }
  }
}

TEST(Quitting, KeepsAWavesBonusThoughItIsStillBeingCounted) {
  const auto coinsAfter = [](float seconds) {
    TestGame game({.mission = TestGame::kSurvival, .quiet = true});
    const int before = Save().coins;
    // Starts the wave's bonus directly, without fighting. Quitting after 0.1 s must leave as many
    // coins as quitting after 2 s.
    Observer::DispatchCustomEvent(events::kNewWave);
    game.Wait(seconds);
    game.Relaunch();
    return Save().coins - before;
  };
  EXPECT_GE(coinsAfter(2), 100);
  EXPECT_EQ(coinsAfter(0.1f), coinsAfter(2));
}

TEST(Quitting, TheFirstFlightCountsOnceFlownAndItsLevelIsNotKept) {
  for (const bool isFlown : {false, true}) {
    TestGame game({.mission = 0});
    game.store.SetInt(keys::kFirstLaunch, 1);
    // The level gained here must not survive the relaunch in either case.
    Director().PlayerLevelUp();
    if (isFlown) {
      // Both the flag and the change of scene stand for a flight that was completed; without them
      // the first launch is still to come.
      globals.introComplete = true;
      game.EnterScene(kVideoScene);
    }
    game.Relaunch();
    EXPECT_EQ(Save().playerLevel, 1);
    EXPECT_EQ(game.store.GetInt(keys::kFirstLaunch), isFlown ? 0 : 1);
  }
}

TEST(FirstFlight, SkippedWithTheTriggerHeldTheGunStillRecharges) {
  TestGame game({.mission = 0});
  globals.unlockTapShoot = true;
  globals.disableShooting = false;
  game.Step();
  // The trigger is still down when the tutorial is skipped, and released only afterwards. If the
  // skip left the plane shooting, its energy would stay at 0.
  Plane().StartShooting();
  ASSERT_TRUE(Plane().IsShooting());
  Director().SkipButtonCall();
  ASSERT_FALSE(globals.isGameInTutorialState);
  Plane().EndShooting();
  Plane().stats.energy = 0;
  game.Wait(1);
  EXPECT_GT(Plane().stats.energy, 0);
}

TEST(Losing, ACrashOpensTheEndScreenAndCannotTurnIntoAWin) {
  for (const int mission : {1, kBossMission}) {
    TestGame game({.mission = mission, .quiet = true});
    game.LoseMission();
    // Comes after the loss and must change nothing: no completed mission, no stars, no victory on
    // the end screen.
    game.WinMission();
    EXPECT_FALSE(globals.isMissionComplete);
    // The boss speaks first, and each line waits for a key.
    EXPECT_TRUE(game.WaitUntil([&] { return EndScreenIsOpen() || (game.Press(Key::kReturn), false); }, 15)) << mission;
    EXPECT_FALSE(Director().gameOverMenu->isBossDefeated);
    EXPECT_EQ(game.store.GetInt(keys::MissionStars(mission)), 0);
  }
}

TEST(Hearts, AnEndCostsOneFromMissionEightButNeverLeavesADebt) {
  for (const bool win : {true, false}) {
    // Each row holds mission, hearts before and hearts after. Mission 7 and survival are free,
    // mission 9 takes one, and with none left the count stays at 0 instead of falling to -1.
    for (const auto& [mission, before, after] :
         {std::tuple{7, 3, 3}, {9, 3, 2}, {9, 0, 0}, {TestGame::kSurvival, 3, 3}}) {
      TestGame game({.mission = mission, .quiet = true, .hearts = before});
      // Ends the mission twice, but only one heart may go.
      for (int repeat = 0; repeat < 2; ++repeat) win ? Mission().MissionComplete() : Mission().MissionFailed();
      EXPECT_EQ(game.Hearts(), after) << "mission " << mission << (win ? " won" : " lost");
    }
  }
}

TEST(Starting, SurvivalAfterALostBossFightStillGetsItsControls) {
  TestGame game({.mission = kBossMission, .quiet = true});
  ASSERT_TRUE(globals.isBossMode);
  game.LoseMission();
  // The boss mode of the lost fight lives in the globals, which outlast the scene, so entering
  // survival has to clear it or the controls would not start.
  game.EnterMission(TestGame::kSurvival);
  game.StartMission();
  EXPECT_TRUE(globals.gameplayStarted);
}

TEST(Starting, TheFirstFlightIgnoresWhatWasPlayedBefore) {
  TestGame game({.mission = TestGame::kSurvival, .difficulty = Hard, .quiet = true});
  game.EnterMission(0);
  EXPECT_EQ(globals.gameModeType, Medium);
  EXPECT_EQ(Plane().stats.consumption, 0);
  EXPECT_FALSE(Director().levelSidekick);
}

TEST(Starting, OnlyAnOwnedSidekickFliesAlong) {
  for (const int owned : {0, 1}) {
    // The sidekick is equipped in both rounds; only its ownership differs, and that alone decides
    // whether it flies.
    TestGame game({.mission = 1, .stored = {{keys::kCategory5, 2}, {"Fixit", owned}}});
    EXPECT_EQ(std::ssize(Pools().sidekicksList), owned);
  }
}

TEST(Pausing, WorksOnlyDuringPlay) {
  TestGame game({.mission = 1, .start = false, .quiet = true});
  const auto pauses = [&] {
    Director().OnPauseGame();
    return Director().pauseMenu->IsActive();
  };
  EXPECT_FALSE(pauses());
  game.StartMission();
  game.Press(Key::kEscape);
  EXPECT_EQ(TimeScale(), 0);
  Director().pauseMenu->ResumeButtonCallBack();
  // Lets the game run on after the resume, so that the refusal below comes from the win and not
  // from a pause still in effect.
  game.Wait(1);
  game.WinMission();
  EXPECT_FALSE(pauses());
}

TEST(Fillers, KeepComingUntilTheMissionIsWon) {
  TestGame game({.mission = 1, .quiet = true});
  Director().SpawnFillerEnemies(0);
  EXPECT_TRUE(game.WaitUntil([] { return globals.numberOfEnemies >= 3; }, 20));
  game.WinMission();
  // Enemies that are already there may stay; the count just must not rise in the next 4 s.
  const int atTheWin = globals.numberOfEnemies;
  EXPECT_FALSE(game.WaitUntil([&] { return globals.numberOfEnemies > atTheWin; }, 4));
}

TEST(Volcano, ItsClockWaitsForTheDifficulty) {
  TestGame game({.mission = kVolcanoMission, .start = false, .quiet = true});
  // Read before the difficulty is chosen, so it is the full time, of which Easy asks half.
  const int seconds = Mission().totalPointsRequired;
  // A clock that ran during these 20 s would end the mission too early for the check made 2 s
  // before the end.
  game.Wait(20);
  game.StartMission(Easy);
  globals.DONTDIE = Plane().dontDie = true;
  const int easySeconds = seconds / 2;
  game.Wait(static_cast<float>(easySeconds - 2));
  EXPECT_FALSE(globals.isMissionComplete);
  game.Wait(2.5f);
  EXPECT_TRUE(globals.isMissionComplete);
}

TEST(Volcano, DropsNoFireballThatCouldNotBeSeen) {
  TestGame game({.mission = kVolcanoMission, .quiet = true});
  Director().volcanoMission->RainOfFire();
  EXPECT_EQ(Pools().enemyBulletInUse.size(), 1u);
  // Uses up all the effects. The next call then has none to show and must not add a bullet the
  // player could not see.
  while (Pools().fireballEffectList.Take()) {
  }
  Director().volcanoMission->RainOfFire();
  EXPECT_EQ(Pools().enemyBulletInUse.size(), 1u);
}

}  // namespace
}  // namespace ww
