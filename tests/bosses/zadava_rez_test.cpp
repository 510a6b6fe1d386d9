/*
 * Takes a tripod boss through seven phases, checking which parts can be hit, what its weapons do
 * and when its laser is on. The fixture places the plane by the boss's own position and scale,
 * wears it down until a phase begins, and clears the spiders that keep it away. Other tests cover
 * its steps and jumps, a heavy shot whose bullet passes to another user, and its scripted
 * appearance in the first flight.
 */
#include "bosses/zadava_rez/zadava_rez.h"

#include <gtest/gtest.h>

#include "bosses/boss_fight.h"
#include "core/events.h"
#include "core/mission/game_shared_data.h"
#include "core/observer.h"
#include "enemies/attacks/enemy_fire.h"
#include "enemies/attacks/laser.h"

namespace ww {
namespace {

using enum TripodStates;

class TripodFight : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fight.Begin());
    boss = fight.Find<ZadavaRez>();
    // So much health keeps it from changing phase before the test wears it down.
    boss->stats.SetFullHealth(1e6f);
    StandInFront(0);
  }

  /// At the height of its body, less `drop`.
  void StandInFront(float drop) {
    // Eight units to its left, scaled with its body, and drop units below its position.
    fight.PinPlane(boss->Position() - Vec2{8 * boss->enemySprite->object.Scale().x, drop});
  }

  bool WearDownTo(float share, TripodStates phase) {
    return fight.WaitUntil([&] {
      // The blow is repeated on each check, because a single one could fall while the boss refuses
      // damage, as it does in a jump.
      fight.WearDown(*boss, share);
      return boss->CurrentState() == phase;
    });
  }

  /// Kills the spiders once they have all come.
  bool ClearTheField(size_t spiders, TripodStates phase) {
    // One more than the spiders, as the boss itself stays in the list.
    EXPECT_TRUE(fight.WaitUntil([&] { return Pools().enemyList.size() == spiders + 1; }));
    KillSpiders();
    return fight.WaitUntil([&] { return boss->CurrentState() == phase; });
  }

  void KillSpiders() {
    ForEachLive(Pools().enemyList, [&](Enemy& enemy) {
      if (!enemy.isBoss) fight.Kill(enemy);
    });
  }

  // Tests a hit at the bone's present place, so the answer follows the animation.
  bool CanBeHitAt(std::string_view bone) {
    return boss->CheckCollision(boss->enemySprite->FindBone(bone).WorldPosition());
  }
  bool IsLaserOn() const { return boss->object.GetInChildren<Laser>()->IsOn(); }

  BossFight fight{20};
  ZadavaRez* boss = nullptr;
};

TEST_F(TripodFight, GoesThroughSevenPhasesToItsDeath) {
  const float attack = boss->stats.bulletDamage;
  // One gun at a time is open: gun1 in the first phase and gun2 in Shoot2.
  EXPECT_TRUE(CanBeHitAt("gun1"));
  EXPECT_FALSE(CanBeHitAt("gun2"));
  EXPECT_TRUE(fight.TakesHitOf(attack)) << "spiral";

  ASSERT_TRUE(WearDownTo(0.79f, Shoot2));
  // Bullets left from the spiral do the same damage as the wave and could be mistaken for it.
  Pools().ClearEnemyBullets();
  StandInFront(1.4f);
  EXPECT_TRUE(fight.TakesHitOf(2 * attack)) << "heavy shot";
  StandInFront(3.3f);
  EXPECT_TRUE(fight.TakesHitOf(attack)) << "wave";
  EXPECT_TRUE(CanBeHitAt("gun2"));
  EXPECT_FALSE(CanBeHitAt("gun1"));

  ASSERT_TRUE(WearDownTo(0.59f, Spider1));
  // While its spiders fight, it can neither be hit nor draw the aim assist.
  EXPECT_FALSE(CanBeHitAt("head"));
  EXPECT_FALSE(boss->isDestructable) << "it draws the aim assist while away";
  ASSERT_TRUE(ClearTheField(4, Laser1));
  KillSpiders();
  StandInFront(0);
  EXPECT_TRUE(fight.TakesHitOf(5)) << "laser";
  EXPECT_TRUE(boss->CheckCollision(boss->Position()));

  ASSERT_TRUE(WearDownTo(0.44f, Spider2));
  EXPECT_FALSE(fight.WaitUntil([&] { return IsLaserOn(); }, 2)) << "the laser came on while it was away";
  ASSERT_TRUE(ClearTheField(4, Laser2));
  EXPECT_TRUE(fight.WaitUntil([&] { return IsLaserOn(); }));
  ASSERT_TRUE(WearDownTo(0.09f, Final));
  KillSpiders();
  // Moves the left wall out so that the plane can be held 25 units away, far enough to make the
  // boss jump after it.
  globals.LEFTBOUNDARY = boss->Position().x - 50;
  fight.PinPlane(boss->Position() - Vec2{25, 0});
  // The laser has to go off for the jump and come back on after it.
  ASSERT_TRUE(fight.WaitUntil([&] { return !IsLaserOn(); }));
  EXPECT_TRUE(fight.WaitUntil([&] { return IsLaserOn(); })) << "a jump has disarmed it for good";

  fight.Kill(*boss);
  EXPECT_TRUE(fight.WaitUntil([] { return Pools().enemyList.empty(); }, 3));
  EXPECT_FALSE(IsLaserOn());
  EXPECT_TRUE(fight.ReachesEndScreen());
  EXPECT_EQ(fight.Misses(), std::vector<std::string>{});
}

TEST_F(TripodFight, StepsBackFromAPlaneBeneathItAndJumpsAfterOneThatFlees) {
  const float x = boss->Position().x;
  // With the plane right below, it has to step 1400_pt to the right within the wait.
  fight.PinPlane({x, 0});
  fight.Wait(0.6f);
  EXPECT_NEAR(boss->Position().x, x + 1400_pt, 0.01f);

  fight.PinPlane({x - 20, 3});
  fight.Wait(1);
  // One second after the plane has fled 20 units, the boss is in its jump, and a killing hit must
  // cost it nothing.
  const float health = boss->stats.health;
  fight.Kill(*boss);
  EXPECT_EQ(boss->stats.health, health);
  fight.Wait(1.2f);
  // The distance is taken without its sign, so it may land on either side of the plane.
  EXPECT_NEAR(std::abs(boss->Position().x - Plane().Position().x), 800_pt, 0.5f);
}

TEST_F(TripodFight, AHeavyShotThatHasEndedDoesNotLaunchTheBulletsNextUser) {
  ASSERT_TRUE(WearDownTo(0.79f, Shoot2));
  const auto& bullets = Pools().enemyBulletInUse;
  // A heavy shot does twice the usual damage, which sets it apart from the other bullets.
  ASSERT_TRUE(fight.WaitUntil([&] { return !bullets.empty() && bullets.back()->damage > boss->stats.bulletDamage; }));
  Bullet* heavy = bullets.back();
  // Ends the shot before its launch, while the boss could still hold a reference to the bullet.
  heavy->ResetBullet();
  fight.Step();

  // Bullets are placed here until the pool hands out that same object again. If the old launch
  // still took effect, it would leave this spot during the wait.
  const Vec2 parked{0, 30};
  while (!heavy->isInUse) PlaceEnemyBullet({.from = parked});
  fight.Wait(2.5f);
  EXPECT_EQ(heavy->Position().xy(), parked);
}

TEST(ZadavaRez, IsInViewDuringItsOpeningTalkInTheFirstFlight) {
  BossFight fight({.mission = 0, .start = false});
  fight.Wait(1);
  // Puts the plane far out to the left before the boss is called, so the view has to find it from
  // there.
  Plane().SetPosition({-60, 5});
  Observer::DispatchCustomEvent(events::kSpawnZadavaRezFtue);
  fight.Wait(1);
  ASSERT_TRUE(fight.Find<Dialogue>()->IsOpen());
  EXPECT_TRUE(
      Camera::Main()->ViewAt().Contains(fight.Find<ZadavaRez>()->enemySprite->FindBone("optic").WorldPosition()));
}

TEST(ZadavaRez, FollowsItsScriptInTheFirstFlight) {
  BossFight fight({.mission = 0, .start = false});
  fight.Wait(1);
  Observer::DispatchCustomEvent(events::kSpawnZadavaRezFtue);
  ZadavaRez& boss = *fight.Find<ZadavaRez>();
  EXPECT_FLOAT_EQ(boss.stats.maxHealth, BossStats(7).health / 5);
  fight.PinPlane({0, 5});
  ASSERT_TRUE(fight.TalkUntil([] { return !Pools().enemyBulletInUse.empty(); }));

  // Wearing it down to 0.85 deals 0.15 of full health. Counted double, that takes 0.3 and leaves
  // 0.7.
  fight.WearDown(boss, 0.85f);
  EXPECT_NEAR(boss.HealthFraction(), 0.7f, 0.001f) << "hits count double";
  const Laser& laser = *boss.object.GetInChildren<Laser>();
  // Being on is not enough here: the beam must also have reached a y scale of 8 before the arena
  // and the hit are checked.
  ASSERT_TRUE(fight.TalkUntil([&] { return laser.IsOn() && laser.GetLaserScale().y == 8; }));
  EXPECT_FLOAT_EQ(globals.RIGHTBOUNDARY - globals.LEFTBOUNDARY, 3600_pt);
  EXPECT_TRUE(boss.CheckCollision(boss.Position())) << "the aim assist aims there";

  // In the first flight its death ends the introduction instead of leading to the end screen.
  fight.Kill(boss);
  EXPECT_TRUE(fight.TalkUntil([] { return globals.endFtue; }));
}

}  // namespace
}  // namespace ww
