/*
 * Tests the ship's three phases, the captain who eats bullets in the last of them, and what its
 * sinking does to the enemy list. The tests reach a phase by wearing the ship down with single
 * hits, then hold the plane where one weapon will strike and recognise it by its damage.
 */
#include <gtest/gtest.h>

#include "bosses/boss_fight.h"
#include "bosses/cuteus/cuteus_maximus.h"
#include "bosses/cuteus/cuteus_ship.h"
#include "core/mission/game_shared_data.h"
#include "enemies/attacks/blade.h"
#include "enemies/attacks/lightning_attack.h"
#include "player/bullet.h"

namespace ww {
namespace {

using Phase = CuteusShip::ShipStates;
constexpr int kMission = 17;
constexpr float kBladeOrBoltDamage = 15;

TEST(CuteusShip, FightsThroughEveryPhaseToTheEndScreen) {
  BossFight fight(kMission);
  ASSERT_TRUE(fight.Begin());
  CuteusShip& ship = *fight.Find<CuteusShip>();
  Vec2 place{0, 3};
  // The pin captures `place` by reference, so each later assignment to `place` moves the plane to
  // a new spot.
  Every(ship, 0, 0, [&] { Plane().SetPosition(place); });
  EXPECT_TRUE(fight.TakesHitOf(10 * ship.stats.bulletDamage, 60)) << "arrow";

  fight.WearDown(ship, 0.2f);
  // A hit moves the ship on by one phase at most: even down at 0.2 it is in the second, and it
  // takes the next hit to bring the third.
  EXPECT_EQ(ship.Phase(), Phase::State2) << "one phase to a hit";

  // The second blade of the rack flies straight up.
  const Blade& blade = *fight.Find<Blade>()->object.Parent()->Child(1)->Get<Blade>();
  ASSERT_TRUE(fight.TalkUntil([&] { return blade.isInUse; }, 120));
  place = blade.Position() + Vec2{0, 5};
  EXPECT_TRUE(fight.TakesHitOf(kBladeOrBoltDamage, 1)) << "blade";
  ASSERT_TRUE(fight.TalkUntil([&] { return !blade.isInUse; }));
  // No step runs before the check, so the pin can't pull the plane back from the blade first.
  Plane().SetPosition(blade.Position());
  EXPECT_FALSE(blade.Touches(Plane().Position())) << "a spent blade is harmless";

  const LightningAttack& strike = *fight.Find<LightningAttack>();
  ASSERT_TRUE(fight.TalkUntil([&] { return strike.IsActive(); }, 120));
  fight.Step();
  place = {strike.Position().x, 8};
  EXPECT_TRUE(fight.TakesHitOf(kBladeOrBoltDamage, 3)) << "lightning";

  fight.WearDown(ship, 0.1f);
  EXPECT_EQ(ship.Phase(), Phase::State3);
  fight.Kill(ship);
  EXPECT_TRUE(fight.ReachesEndScreen());
  EXPECT_TRUE(fight.Misses().empty());
}

TEST(CuteusShip, ItsCaptainEatsOneBulletAtATimeInTheLastPhase) {
  BossFight fight(kMission);
  ASSERT_TRUE(fight.Begin());
  CuteusShip& ship = *fight.Find<CuteusShip>();
  fight.WearDown(ship, 0.5f);
  fight.WearDown(ship, 0.2f);
  fight.Wait(0.1f);

  // Both bullets start at the same spot above the captain. He is hidden while the first is being
  // eaten, so the second stays in use until he is back and can take it.
  for (int shot = 0; shot < 2; ++shot) {
    Bullet& bullet = *Pools().TakePlayerBullet();
    bullet.SetPosition(ship.captain->Position() + Vec2{0, 1.2f});
    bullet.InitializeBullet({});
  }
  fight.Wait(0.07f);
  EXPECT_EQ(Pools().playerBulletInUse.size(), 1u);
  EXPECT_TRUE(fight.Find<CuteusMaximus>()->IsActive());
  EXPECT_FALSE(ship.captain->IsActive());
  fight.Wait(0.5f);
  EXPECT_TRUE(Pools().playerBulletInUse.empty());
  EXPECT_TRUE(ship.captain->IsActive());
}

TEST(CuteusShip, SinkingInSurvivalLeavesTheOtherEnemiesListed) {
  TestGame game({.mission = TestGame::kSurvival, .quiet = true});
  Enemy& plane = game.Spawn("DRANVIK1", {20, 5});
  Enemy& ship = game.Spawn("CUTEUSMAXIMUS", {10, -3.8f});
  // It takes two hits to reach the last phase, where the list holds a third enemy beside the plane
  // and the ship.
  BossFight::WearDown(ship, 0.5f);
  BossFight::WearDown(ship, 0.2f);
  game.Step();
  ASSERT_EQ(Pools().enemyList.size(), 3u);

  game.Kill(ship);
  game.Step();
  // The ship and the third enemy leave together, and the plane has to be the one that stays.
  ASSERT_EQ(Pools().enemyList.size(), 1u);
  EXPECT_EQ(Pools().enemyList.front().Get(), &plane);
}

}  // namespace
}  // namespace ww
