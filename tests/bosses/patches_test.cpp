/*
 * Checks a boat boss by the damage of its cannon, missile, second barrel and mine, by its aim
 * while it sails to and fro, and by the point that a single one scores in the fleet mission. The
 * two fights raise its health to a million, so that a change of phase comes from WearDown.
 */
#include "bosses/patches/patches.h"

#include <gtest/gtest.h>

#include "bosses/boss_fight.h"
#include "core/mission/game_shared_data.h"
#include "core/mission/mission_manager.h"
#include "enemies/attacks/mine.h"
#include "player/bullet.h"

namespace ww {
namespace {

// Tells a weapon by damage alone and compares floats exactly, so callers must pass the same
// product, such as 1.5f * attack.
bool IsBulletOutWith(float damage) { return std::ranges::count(Pools().enemyBulletInUse, damage, &Bullet::damage) > 0; }

TEST(Patches, HurtsWithEveryWeaponOfBothPhasesAndSinks) {
  BossFight fight(5);
  ASSERT_TRUE(fight.Begin());
  Patches& boat = *fight.Find<Patches>();
  boat.stats.SetFullHealth(1e6f);
  const float attack = boat.stats.bulletDamage;

  fight.PinPlane({0, 3});
  EXPECT_TRUE(fight.TakesHitOf(2 * attack, 60)) << "cannon";
  EXPECT_TRUE(fight.TakesHitOf(100, 60)) << "missile";
  // In the first phase the second barrel has to stay silent for the whole wait.
  EXPECT_FALSE(fight.WaitUntil([&] { return IsBulletOutWith(1.5f * attack); }, 4));

  fight.WearDown(boat, 0.49f);
  EXPECT_TRUE(fight.TakesHitOf(1.5f * attack, 60)) << "second barrel";
  fight.PinPlane({0, Globals::LOWERBOUNDARY + 0.5f});
  EXPECT_TRUE(fight.TakesHitOf(250, 60)) << "mine";

  fight.PinPlane({0, 3});
  fight.Kill(boat);
  EXPECT_TRUE(fight.ReachesEndScreen());
  EXPECT_EQ(fight.Misses(), std::vector<std::string>{});
}

TEST(Patches, TurnsBeyondThePlaneAndKeepsItsCannonOnIt) {
  BossFight fight(5);
  ASSERT_TRUE(fight.Begin());
  Patches& boat = *fight.Find<Patches>();
  boat.stats.SetFullHealth(1e6f);
  fight.PinPlane({0, 3});
  const Bone gun = boat.enemySprite->FindBone("gun");
  const auto aimError = [&] { return AngleBetween(gun.WorldHeading(), AimAtPlayer(gun.WorldPosition())); };

  for (const float side : {-1.0f, 1.0f}) {
    // For side -1 the boat must first pass x = -1490_pt and then return beyond x = -5, so the aim
    // is measured as it nears the plane at x = 0.
    ASSERT_TRUE(fight.WaitUntil([&] { return side * boat.Position().x > 1490_pt; }, 30));
    ASSERT_TRUE(fight.WaitUntil([&] { return side * boat.Position().x < 5; }, 30));
    EXPECT_NEAR(aimError(), 0, 6) << "coming from side " << side;
  }
}

TEST(Patches, IsAPointInTheFleetMission) {
  TestGame game({.mission = 23, .quiet = true});
  game.Kill(game.Spawn("GRAVHOLLISK", {10, Globals::LOWERBOUNDARY}));
  EXPECT_EQ(Mission().totalPoints, 1);
  EXPECT_FALSE(globals.isMissionComplete);
}

}  // namespace
}  // namespace ww
