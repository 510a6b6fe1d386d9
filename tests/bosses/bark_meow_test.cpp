/*
 * Plays one whole boss fight with the plane pinned in place, telling the attacks apart by the
 * exact damage each deals in a step. The boss is then worn down to a tenth of his health, followed
 * through two barrages and killed while his laser is on.
 */
#include "bosses/bark_meow/bark_meow.h"

#include <gtest/gtest.h>

#include "bosses/boss_fight.h"
#include "core/mission/game_shared_data.h"
#include "enemies/attacks/laser.h"

namespace ww {
namespace {

constexpr int kMission = 11;

TEST(BarkMeow, FightsThroughBothBarragesToTheEndScreen) {
  BossFight fight(kMission);
  ASSERT_TRUE(fight.Begin());
  fight.PinPlane({0, 5});
  globals.allowSidekickShoot = false;
  BarkMeow& boss = *fight.Find<BarkMeow>();
  const Laser& laser = *boss.object.GetInChildren<Laser>();
  const float attack = boss.stats.bulletDamage;
  EXPECT_TRUE(fight.TakesHitOf(attack)) << "guns";
  EXPECT_TRUE(fight.TakesHitOf(2.5f * attack, 60)) << "missile";
  ASSERT_TRUE(fight.TakesHitOf(2)) << "laser";

  // However much he loses at once, each barrage waits for a laser of its own to end.
  fight.WearDown(boss, 0.1f);
  for (int barrage : {1, 2}) {
    ASSERT_TRUE(fight.TalkUntil([&] { return laser.IsOn(); }));
    const Vec3 standing = boss.Position();
    // The count goes up only once the laser has ended, so it still shows the previous number while
    // the beam is on.
    EXPECT_EQ(boss.Barrages(), barrage - 1);
    ASSERT_TRUE(fight.TalkUntil([&] { return !laser.IsOn(); }));
    EXPECT_EQ(boss.Barrages(), barrage);
    EXPECT_EQ(boss.Position(), standing);
    EXPECT_TRUE(fight.TakesHitOf(3 * attack, 7)) << "rockets";
  }

  ASSERT_TRUE(fight.TalkUntil([&] { return laser.IsOn(); }));
  fight.Kill(boss);
  fight.Step();
  // He died with the beam on, so this shows that it doesn't outlive him.
  EXPECT_FALSE(laser.IsOn());
  EXPECT_TRUE(Pools().enemyList.empty());
  EXPECT_TRUE(fight.ReachesEndScreen());
  EXPECT_TRUE(fight.Misses().empty());
}

}  // namespace
}  // namespace ww
