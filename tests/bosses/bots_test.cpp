/*
 * Tests the swarm of bots, its formations and the portal that wakes when the swarm is used up. The
 * fixture stages the fight and holds the controller; its helpers wait for a formation or portal
 * state, kill by enemy type, or steer the plane into bullets. Tests jump ahead by writing
 * `totalBots` or wearing the portal down, then recognise each attack by the damage it deals in one
 * step.
 */
#include <set>

#include <gtest/gtest.h>

#include "bosses/boss_fight.h"
#include "bosses/bots/bot_controller.h"
#include "bosses/bots/portal.h"
#include "bosses/bots/tiny_bots.h"
#include "core/mission/game_shared_data.h"
#include "enemies/attacks/blade.h"
#include "enemies/flyers/bug_bot.h"
#include "enemies/surface/little_spiders.h"
#include "player/bullet.h"

namespace ww {
namespace {

using enum PortalStates;

class Bots : public testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so the tests can take a begun fight for
  // granted.
  void SetUp() override { ASSERT_TRUE(fight.Begin()); }

  template <class Kind>
  int KillAll() {
    int killed = 0;
    ForEachLive(Pools().enemyList, [&](Enemy& enemy) {
      if (!dynamic_cast<Kind*>(&enemy) || enemy.isDestroyed) return;
      // One point more than the health it has left, so that the hit is enough whatever that is.
      Hits().Damage(enemy, enemy.stats.health + 1);
      ++killed;
    });
    return killed;
  }

  bool Forms(std::string_view formation) {
    return fight.TalkUntil([&] { return swarm.Formation() == formation; }, 30);
  }

  bool Enters(PortalStates state) {
    return fight.TalkUntil([&] { return swarm.portal->CurrentState() == state; }, 30);
  }

  /// Skips to the end of the swarm.
  Portal& WakePortal() {
    // The count passes the total before the bots on screen die, and the short wait then gives the
    // portal time to wake before the caller uses it.
    swarm.totalBots = BotController::TOTAL_BOTS + 1;
    KillAll<TinyBots>();
    fight.Wait(0.2f);
    return *swarm.portal;
  }

  /// Keeps the plane on the newest enemy bullet.
  bool CanBeShotFor(float damage, int limitSeconds) {
    TweenId chase;
    // The target is looked up again on each round of the loop, so the plane moves on to newer
    // bullets; while there are none it stays where it is.
    Sequence(chase).Loop().Call([] {
      if (!Pools().enemyBulletInUse.empty()) Plane().SetPosition(Pools().enemyBulletInUse.back()->Position());
    });
    return fight.TakesHitOf(damage, limitSeconds);
  }

  BossFight fight{30};
  // Members are initialised in the order they are declared, so `fight` has to stay above this
  // reference.
  BotController& swarm = *fight.Find<BotController>();
};

TEST_F(Bots, ThirtyOneFlyAtOnceAndThePortalWakesAfterAllThreeHundredAndOne) {
  fight.Wait(5);
  std::set<int> bones;
  // Casting to a reference throws if an enemy is anything but a tiny bot. With 31 enemies and 31
  // different bones, no two bots share one.
  for (Enemy* enemy : Pools().enemyList) bones.insert(dynamic_cast<TinyBots&>(*enemy).GetBoneAssigned());
  EXPECT_EQ(bones.size(), 31u);
  EXPECT_EQ(Pools().enemyList.size(), 31u);

  // The condition does the killing itself: `TalkUntil` calls it before every step, so fresh bots
  // die as they turn up, until the portal counts as a boss.
  const auto killUntilAwake = [&] {
    KillAll<TinyBots>();
    return swarm.portal->isBoss;
  };
  ASSERT_TRUE(fight.TalkUntil(killUntilAwake));
  EXPECT_EQ(Director().killsThisRun, 301);
}

TEST_F(Bots, EachFormationComesInItsTurnAndHurts) {
  ASSERT_TRUE(Forms("Hammer"));
  TweenId pin;
  Sequence(pin).Loop().Call([this] { Plane().SetPosition(swarm._botParent->Position() + Vec2{0, 0.5f}); });
  // `TakesHitOf` compares the whole loss of a step, so two bots that touch the plane together show
  // up as one hit of 40.
  EXPECT_TRUE(fight.TakesHitOf(40, 3)) << "two bots of the handle";
  // Left running, this pin would contend with the chase in `CanBeShotFor` for the plane's
  // position.
  pin.Kill();

  ASSERT_TRUE(Forms("Star"));
  EXPECT_TRUE(CanBeShotFor(125, 6));
  // Writing the count stands in for the kills that would otherwise be needed to reach the later
  // formations.
  swarm.totalBots = 100;
  ASSERT_TRUE(Forms("Tank"));
  EXPECT_TRUE(CanBeShotFor(500, 3));
  ASSERT_TRUE(Forms("Wall"));
  EXPECT_TRUE(CanBeShotFor(100, 6));

  swarm.totalBots = 199;
  fight.PinPlane({0, 4});
  ASSERT_TRUE(Forms("Circle"));
  fight.Wait(3);
  EXPECT_TRUE(fight.TakesHitOf(100, 3)) << "the ring shoots at its middle";
  ASSERT_TRUE(Forms("Idle"));
  // Idle is only a pause: 3.1 seconds later the circle has formed again.
  fight.Wait(3.1f);
  EXPECT_EQ(swarm.Formation(), "Circle");
}

TEST_F(Bots, TheStarsShotsCannotBeTouchedBeforeTheyFly) {
  ASSERT_TRUE(Forms("Star"));
  fight.Step();
  fight.PinPlane(swarm.rootBone.WorldPosition());
  // Hits taken on the way to the star would otherwise count against the shots that are still
  // waiting.
  Plane().stats.health = BossFight::kPlaneHealth;
  fight.Wait(3.2f);
  EXPECT_EQ(Plane().stats.health, BossFight::kPlaneHealth);
}

TEST_F(Bots, ACannonBallThatWasFlownIntoIsNotLaunchedAfterwards) {
  swarm.CannonAttack();
  Bullet& ball = *Pools().enemyBulletInUse.back();
  ASSERT_TRUE(CanBeShotFor(500, 1));
  fight.Wait(2.2f);
  // The wait leaves time for a launch that was still pending; the spent ball must not come back
  // with it.
  EXPECT_FALSE(ball.IsActive());
}

TEST_F(Bots, TheRingCanShootWithNoBotAlive) {
  KillAll<TinyBots>();
  while (!Pools().enemyList.empty()) Pools().enemyList.back()->LeaveEnemyList();
  swarm.CircleShoot();
  EXPECT_EQ(Pools().enemyBulletInUse.size(), 1u);
}

TEST_F(Bots, ThePortalGoesThroughEveryPhaseToTheEndScreen) {
  Portal& portal = WakePortal();
  ASSERT_TRUE(portal.CheckCollision(portal.PortalMid));

  fight.PinPlane(portal.PortalMid + Vec2{-8, 5});
  fight.Wait(3);
  EXPECT_NEAR(globals.RIGHTBOUNDARY - globals.LEFTBOUNDARY, 5000_pt, 0.01f);
  fight.WearDown(portal, 0.8f);
  // No step runs between the hit and this check, so the state has to change within the hit itself.
  EXPECT_EQ(portal.CurrentState(), SENTINEL_BOTS);
  ASSERT_TRUE(fight.TalkUntil([this] { return fight.Find<BugBot>() != nullptr; }, 6));

  ASSERT_TRUE(Enters(FIREBALL_1));
  // From this one spot the fireball, the fan and the rain all hit, and their damage of 100, 200
  // and 175 tells them apart.
  fight.PinPlane(portal.PortalMid + Vec2{0, 6});
  EXPECT_TRUE(fight.TakesHitOf(100, 6)) << "the fireball that goes up";
  EXPECT_TRUE(fight.TakesHitOf(200, 9)) << "the fan";
  EXPECT_TRUE(fight.TakesHitOf(175, 40)) << "the rain";

  fight.WearDown(portal, 0.29f);
  fight.Wait(8);
  // This hit would take the portal to 0.2, but is lost while the spiders live. Killing all four
  // has to come before the wait for the laser phase.
  fight.WearDown(portal, 0.2f);
  EXPECT_FLOAT_EQ(portal.HealthFraction(), 0.29f) << "shielded while its spiders live";
  EXPECT_EQ(KillAll<LittleSpiders>(), 4);

  ASSERT_TRUE(Enters(LASER));
  fight.PinPlane(portal.PortalMid + Vec2{0, 5});
  EXPECT_TRUE(fight.TakesHitOf(20, 60)) << "a beam";

  fight.Kill(portal);
  fight.Wait(2);
  EXPECT_TRUE(Pools().enemyList.empty());
  EXPECT_TRUE(fight.ReachesEndScreen());
}

TEST_F(Bots, LightningAndFlyingBladesHurtButRestingBladesDoNot) {
  Portal& portal = WakePortal();
  const Blade& blade = *fight.Find<Blade>();
  fight.PinPlane(blade.Position());
  EXPECT_FALSE(fight.TakesHitOf(15, 2));

  ASSERT_TRUE(fight.TalkUntil([&] { return blade.isInUse; }, 5));
  // Blades and lightning both take 15, so the damage can't tell them apart; the place where the
  // plane is held does.
  fight.PinPlane(portal.PortalMid + Direction(5) * 12);
  EXPECT_TRUE(fight.TakesHitOf(15, 2)) << "a blade";
  fight.PinPlane(portal.PortalMid + Vec2{-12, 8});
  EXPECT_TRUE(fight.TakesHitOf(15, 30)) << "lightning";
}

}  // namespace
}  // namespace ww
