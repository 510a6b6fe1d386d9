// The rules of each mission type, with the flying left out: the plane cannot be hurt, and shots always land.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/data/game_data.h"
#include "core/globals.h"
#include "core/mission/game_shared_data.h"
#include "core/mission/mission_manager.h"
#include "core/mission/physics_manager.h"
#include "core/pickups/coin.h"
#include "enemies/enemy.h"
#include "mission_ui/mission_rules.h"
#include "player/player_controller.h"
#include "support/test_game.h"

namespace ww {
namespace {

constexpr Vec2 kAmbushPoint{4000_pt, 500_pt};

struct Sortie : TestGame {
  explicit Sortie(int mission, GamePlayMode difficulty = GamePlayMode::Medium)
      : TestGame({.mission = mission, .difficulty = difficulty}) {
    // Health is filled up again on every tick, so this only has to outlast what hits between two
    // ticks.
    Plane().stats.SetFullHealth(150000);
    Every(SceneOwner(), 0, 0, [] {
      // After a failure the plane is left alone, so that refilling does not work against a lost
      // mission.
      if (!globals.isMissionFailed) Plane().stats.health = Plane().stats.maxHealth;
    });
  }

  /// Hits every enemy ten times a second, draws in what they drop, and closes any message.
  bool FightUntil(const std::function<bool()>& done, float limitSeconds) {
    // A step of 6 frames is a tenth of a second, so a limit of 30 s allows 300 rounds. The goal is
    // tested before each round and once more after the last.
    for (int tenth = 0; tenth < limitSeconds * 10 && !done(); ++tenth) {
      ForEachLive(Pools().enemyList, [](Enemy& enemy) {
        if (!enemy.isDestroyed) Hits().Damage(enemy, 2000);
      });
      ForEachLive(Pools().coinsInUse, [](Coin& coin) { coin.follow = true; });
      // A message stops the time, and without the key press the fight would stand still until the
      // limit.
      if (TimeScale() == 0) Press(Key::kReturn);
      Step(6);
    }
    return done();
  }
};

bool IsWon() { return globals.isMissionComplete; }

struct EveryMission : testing::TestWithParam<int> {};

TEST_P(EveryMission, IsWonByItsObjective) {
  Sortie game(GetParam());
  game.Wait(1);
  // Shows that the mission does not win itself before the fight begins.
  ASSERT_FALSE(IsWon());
  // These two kinds need the plane at a certain place, while in the others it stays where the game
  // puts it.
  if (Mission().missionType == MissionType::Survive || Mission().missionType == MissionType::SaveZapper)
    game.PinPlane(kAmbushPoint);
  EXPECT_TRUE(game.FightUntil(IsWon, 180)) << Mission().totalPoints << " of " << Mission().totalPointsRequired;
  EXPECT_THAT(game.Misses(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(WithoutABoss, EveryMission,
                         testing::Values(1, 3, 4, 6, 7, 9, 10, 12, 13, 15, 16, 18, 19, 21, 22, 23, 24, 25, 27, 28, 31),
                         testing::PrintToStringParamName());

TEST(Sieges, AreLostIfTheAttackerIsLeftAlone) {
  for (const int mission : {12, 16}) {
    Sortie game(mission);
    const int hearts = game.Hearts();
    // Brackets the defeat: it must come later than 70 s but before 110 s, and cost one heart.
    game.Wait(70);
    EXPECT_FALSE(globals.isMissionFailed) << mission;
    EXPECT_TRUE(game.WaitUntil([] { return globals.isMissionFailed; }, 40)) << mission;
    EXPECT_EQ(game.Hearts(), hearts - 1);
  }
}

TEST(HoldOut, BeginsAtTheTriggerAndIsShorterOnEasy) {
  Sortie game(kHoldOutMission, GamePlayMode::Easy);
  // Easy asks for 0.4 of the designed time, so 100 points would mean 40 s.
  const float seconds = Design().GetMissions(kHoldOutMission).Float("Points") * 0.4f;
  // Longer than the whole hold-out, but away from the trigger, so not a single point may be
  // counted.
  game.Wait(seconds + 5);
  EXPECT_EQ(Mission().totalPoints, 0);

  game.PinPlane(kAmbushPoint);
  // The win must fall within 3 s of the expected time, on either side.
  EXPECT_FALSE(game.FightUntil(IsWon, seconds - 3));
  EXPECT_TRUE(game.FightUntil(IsWon, 6));
}

TEST(Stages, EachClearedOneMovesTheWallOn) {
  Sortie game(27);
  const float firstWall = globals.RIGHTBOUNDARY;
  // Just short of the wall that closes off the first stage.
  game.PinPlane({firstWall - 20, 5});
  ASSERT_TRUE(game.FightUntil([] { return Mission().stage == 2; }, 30));
  EXPECT_FALSE(IsWon());
  EXPECT_GT(globals.RIGHTBOUNDARY, firstWall);
}

TEST(Survival, RunsWaveAfterWave) {
  Sortie game(TestGame::kSurvival);
  // Survival has no win, so the wave counter is the only sign of progress.
  EXPECT_TRUE(game.FightUntil([] { return globals.survivalModeWaveCounter > 10; }, 900));
  EXPECT_FALSE(IsWon());
}

}  // namespace
}  // namespace ww
