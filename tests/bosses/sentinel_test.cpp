/*
 * Fights one boss from its arms to its second laser and on to the end screen, checking at each
 * step what can be hit, what hurts the plane and how many enemies are out. Health is worn down to
 * a share, and the phase that follows is awaited through any dialogue.
 */
#include "bosses/sentinel/sentinel.h"

#include <gtest/gtest.h>

#include "bosses/boss_fight.h"
#include "core/mission/game_shared_data.h"

namespace ww {
namespace {

using Phase = Sentinel::SentinelStates;
constexpr int kMission = 26;

TEST(Sentinel, FightsThroughEveryPhaseToTheEndScreen) {
  BossFight fight(kMission);
  ASSERT_TRUE(fight.Begin());
  fight.PinPlane({0, 4});
  Sentinel& boss = *fight.Find<Sentinel>();
  EXPECT_TRUE(fight.TakesHitOf(50)) << "arms";

  // Shots that the aim assist sends at its middle are enough to take every arm.
  fight.WearDown(boss, 0.5f);
  // Counts the hits accepted at its middle until the last tentacle is gone. The health bar must
  // then be full, although it was worn down to half before.
  int hits = 0;
  while (boss.TentaclesLeft() > 0 && boss.CheckCollision(boss.Position())) ++hits;
  EXPECT_EQ(hits, 600);
  EXPECT_EQ(boss.HealthFraction(), 1);
  EXPECT_TRUE(boss.CheckCollision(boss.Position()));
  EXPECT_FALSE(boss.CheckCollision(boss.Position() + Vec2{-2, 0})) << "only the face is left to hit";

  EXPECT_TRUE(fight.TakesHitOf(50)) << "bomber";
  size_t crowd = 0;
  // The condition also records the largest crowd seen at any check, so a brief peak counts too.
  ASSERT_TRUE(fight.TalkUntil([&] {
    crowd = std::max(crowd, Pools().enemyList.size());
    return boss.Phase() == Phase::AttackLaser;
  }));
  EXPECT_LE(crowd, 16u);

  fight.WearDown(boss, 0.3f);
  fight.Step();
  EXPECT_EQ(boss.Phase(), Phase::AttackLaser) << "it finishes its wind-up first";
  EXPECT_TRUE(fight.TakesHitOf(15, 2)) << "laser";
  ASSERT_TRUE(fight.TalkUntil([&] { return boss.Phase() == Phase::idle2; }));
  EXPECT_EQ(Pools().enemyList.size(), 35u);
  EXPECT_TRUE(fight.TakesHitOf(20, 50)) << "a droid from each side";

  ASSERT_TRUE(fight.TalkUntil([&] { return boss.Phase() == Phase::AttackLaser2; }, 90));
  // The 35 enemies of idle2 must be nearly gone before the laser returns.
  EXPECT_LT(Pools().enemyList.size(), 5u);
  EXPECT_TRUE(fight.TakesHitOf(15)) << "faster laser";
  fight.Kill(boss);
  EXPECT_TRUE(fight.ReachesEndScreen());
  EXPECT_TRUE(fight.Misses().empty());
}

}  // namespace
}  // namespace ww
