/*
 * Takes a boss through four states that follow his health and the deaths of his two henchmen, then
 * checks that dying in survival leaves the field empty and the walls wide. He is open to damage
 * just part of the time, so most blows wait for allowDamage first.
 */
#include <gtest/gtest.h>

#include "bosses/boss_fight.h"
#include "bosses/tomas/tomas_scratcher.h"
#include "core/mission/game_shared_data.h"

namespace ww {
namespace {

using Phase = TomasScratcher::MK_States;
constexpr int kMission = 14;

/// Waits until he can be hurt, and then hurts him.
void WearDownWhenOpen(BossFight& fight, TomasScratcher& boss, float share) {
  ASSERT_TRUE(fight.TalkUntil([&] { return boss.allowDamage; }));
  fight.WearDown(boss, share);
}

TEST(TomasScratcher, FightsThroughEveryPhaseToTheEndScreen) {
  BossFight fight(kMission);
  ASSERT_TRUE(fight.Begin());
  TomasScratcher& boss = *fight.Find<TomasScratcher>();
  const float postX = boss.Position().x;
  EXPECT_NEAR(globals.RIGHTBOUNDARY - globals.LEFTBOUNDARY, 1900_pt, 0.01f);
  // His post lies beyond the right wall of the arena.
  EXPECT_LT(globals.RIGHTBOUNDARY, postX);
  fight.PinPlane({3, 4});
  EXPECT_TRUE(fight.TakesHitOf(boss.stats.bulletDamage)) << "gun";

  WearDownWhenOpen(fight, boss, 0.89f);
  // Struck without waiting, while he changes, so the bar has to stay at 0.89 instead of falling to
  // half.
  fight.WearDown(boss, 0.5f);
  EXPECT_NEAR(boss.HealthFraction(), 0.89f, 0.001f) << "safe while he changes";
  WearDownWhenOpen(fight, boss, 0.8f);
  EXPECT_EQ(boss.Phase(), Phase::State1);
  ASSERT_EQ(Pools().enemyList.size(), 3u);
  // The boss is first in the list and the henchmen follow. They are already there in State1 but
  // cannot be hit yet.
  Enemy& turbo = *Pools().enemyList[1];
  Enemy& sparky = *Pools().enemyList[2];
  EXPECT_FALSE(turbo.CheckCollision(turbo.Position()));

  WearDownWhenOpen(fight, boss, 0.6f);
  EXPECT_EQ(boss.Phase(), Phase::State2);
  EXPECT_TRUE(fight.TakesHitOf(150)) << "missile";

  WearDownWhenOpen(fight, boss, 0.3f);
  fight.Wait(8);
  EXPECT_TRUE(fight.TakesHitOf(20)) << "henchman";
  EXPECT_NEAR(turbo.Position().x, globals.LEFTBOUNDARY, 0.5f);
  EXPECT_NEAR(sparky.Position().x, globals.RIGHTBOUNDARY, 0.5f);
  // The checks run before each kill, so the first death must leave him closed and in State3; it
  // takes both to bring State4.
  for (Enemy* henchman : {&turbo, &sparky}) {
    EXPECT_EQ(boss.Phase(), Phase::State3);
    EXPECT_FALSE(boss.allowDamage);
    EXPECT_TRUE(henchman->CheckCollision(henchman->Position()));
    fight.Kill(*henchman);
    fight.Wait(1);
  }
  EXPECT_TRUE(boss.isTurboDead && boss.isSparkyDead);
  EXPECT_EQ(boss.Phase(), Phase::State4);

  // A share below zero asks for more damage than he has health, which kills him.
  WearDownWhenOpen(fight, boss, -0.1f);
  EXPECT_NEAR(boss.Position().x, postX, 0.1f);
  EXPECT_TRUE(fight.ReachesEndScreen());
  EXPECT_TRUE(fight.Misses().empty());
}

TEST(TomasScratcher, DyingInSurvivalFreesHisPlaceAndTheWalls) {
  BossFight fight(TestSetup{.mission = TestGame::kSurvival, .quiet = true});
  auto& boss = static_cast<TomasScratcher&>(fight.Spawn("TOMAS", {14, 4}));
  WearDownWhenOpen(fight, boss, -0.1f);
  fight.Wait(7);
  EXPECT_TRUE(Pools().enemyList.empty()) << "nor does a dead boss call his henchmen";
  // The narrow arena must be lifted again for the rest of the survival run.
  EXPECT_GT(globals.RIGHTBOUNDARY, 1000);
}

}  // namespace
}  // namespace ww
