/*
 * Fires the enemies' weapons at a plane pinned in place and judges them by the damage it takes, by
 * their positions and by their in-use flags. Each test builds its own range, launches a weapon and
 * lets time run, with Step counting frames and Wait counting seconds. Several launch twice,
 * because a used object is handed out again and nothing of its first flight may show in the
 * second.
 */
#include "enemies/attacks/blade.h"
#include "enemies/attacks/enemy_fire.h"
#include "enemies/attacks/fireball.h"
#include "enemies/attacks/laser.h"
#include "enemies/attacks/lightning_attack.h"
#include "enemies/attacks/thunder_attack.h"
#include "enemies/firing_range.h"

namespace ww {
namespace {
constexpr Vec2 kPlane = FiringRange::kPlane;

TEST(EnemyFire, ABulletDoesNotInheritItsLastUsersEnding) {
  FiringRange game;
  int endings = 0;
  const Bullet* first =
      FireEnemyBullet({.from = {9, 9}, .range = 1, .seconds = 0.1f, .onEnd = [&](Bullet&) { ++endings; }});
  ASSERT_TRUE(game.WaitUntil([&] { return !first->isInUse; }));

  // Getting the same address back proves the reuse. Only then does the count of endings, still 1
  // below, show that the old callback was dropped.
  ASSERT_EQ(PlaceEnemyBullet({.from = kPlane, .damage = 40}), first);
  game.Wait(0.5f);
  EXPECT_EQ(game.DamageTaken(), 40);
  EXPECT_EQ(endings, 1);
}

TEST(EnemyFire, ADriftingFireballCarriesItsBulletAndLetsGoOfIt) {
  FiringRange game;
  Bullet* bullet = PlaceEnemyBullet({.from = {9, 5}, .picture = {}});
  const Fireball* fireball = DressAsFireball(bullet, FireColor::kBlue, true);
  game.Step(60);
  EXPECT_NEAR(bullet->Position().x, 9 + 60 * 5_pt, 0.1f);
  EXPECT_EQ(bullet->bulletType, BulletType::EnemyBulletFireballBlue);
  bullet->ResetBullet();
  game.Step(2);
  EXPECT_FALSE(fireball->IsActive());
}

TEST(Bomb, ArmsAfterAMomentAndIsNotRemovedByItsLastFlightsTimer) {
  FiringRange game;
  const Bomb* bomb = DropBomb({.from = kPlane, .damage = 70, .lifetime = 1, .radiusSQ = 4});
  // The bomb lies on the plane from the start, so no damage after 0.15 s shows the arming delay.
  // By 0.4 s it must have gone off.
  game.Wait(0.15f);
  EXPECT_EQ(game.DamageTaken(), 0);
  game.Wait(0.25f);
  EXPECT_EQ(game.DamageTaken(), 70);

  // The first flight began 0.4 s ago with a lifetime of 1 s. If its timer were still running, it
  // would remove this second flight about 0.6 s into the wait below.
  ASSERT_EQ(DropBomb({.from = {9, 11}, .lifetime = 20}), bomb);
  game.Wait(1);
  EXPECT_TRUE(bomb->isInUse);
  EXPECT_LT(bomb->Position().y, 10);
}

TEST(HomingMissile, TurnsFromItsLaunchHeadingForItsHomingTimeOnly) {
  FiringRange game;
  for (int flight = 0; flight < 2; ++flight) {
    const HomingMissile* missile = LaunchHomingMissile(
        {.from = {20, 3}, .heading = 45, .speed = 1, .homingMultiplier = 0.5f, .homingSeconds = 1.5f, .lifetime = 3});
    game.Wait(2.5f);
    // Turning 25 degrees a second for 1.5 s leads from 45 to 82.5, and a second after the homing
    // has ended the heading must still be that.
    EXPECT_NEAR(missile->object.Rotation(), 45 + 25 * 1.5f, 1) << "flight " << flight;
    game.Wait(1);
    EXPECT_FALSE(missile->isInUse);
    EXPECT_EQ(missile->homingMultiplier, 1);
  }
}

TEST(WaterMissile, BobsThenClimbsAwayAndIsNotFreeBeforeItIsUnlisted) {
  FiringRange game;
  WaterMissile* missile = LaunchWaterMissile({.from = {9, -2}, .heading = 270});
  game.Wait(4.9f);
  EXPECT_NEAR(missile->Position().y, Globals::LOWERBOUNDARY, 1);
  EXPECT_TRUE(game.WaitUntil([&] { return !missile->isInUse; }, 3));

  missile = LaunchWaterMissile({.from = {9, 0}});
  missile->RemoveMissile();
  // The removed missile is listed until the next step. If it were handed out again here, that
  // clean-up would take the new flight out with it.
  const WaterMissile* next = LaunchWaterMissile({.from = {9, 0}});
  game.Step();
  ASSERT_EQ(Pools().enemyMissilesInUse.size(), 1u);
  EXPECT_TRUE(next->IsActive());
}

TEST(Mine, FloatsAtTheWaterLineAndTakesAQuarterOfThePlanesHealth) {
  FiringRange game;
  const Mine* mine = LayMine({.from = {9, -2}});
  game.Wait(20);
  EXPECT_NEAR(mine->Position().y, Globals::LOWERBOUNDARY, 1);
  LayMine({.from = kPlane});
  game.Wait(0.2f);
  EXPECT_NEAR(game.DamageTaken(), Plane().stats.maxHealth / 4, 0.1f);
}

TEST(Laser, HurtsEveryFrameButNotWhilePausedAndEndsOnThePlane) {
  FiringRange game;
  Laser& beam = Laser::Create(nullptr);
  beam.Init({.damage = 7.5f, .scale = {40, 1}, .shrinks = true});
  beam.SetPosition(kPlane - Vec2{8, 0});
  beam.SetIsActive(true);
  game.Step(60);
  EXPECT_EQ(game.DamageTaken(), 60 * 7.5f);
  // The beam starts 8 units from the plane, so its scale of 40 must be cut until its length comes
  // to about 8. Turned away, it gets the full 40 back.
  EXPECT_NEAR(beam.GetLaserScale().x * Laser::kLengthPerScale, 8, 0.5f);

  SetTimeScale(0);
  game.Step(60);
  EXPECT_EQ(game.DamageTaken(), 60 * 7.5f);
  SetTimeScale(1);
  beam.SetLaserRotation(30);
  game.Step();
  EXPECT_EQ(beam.GetLaserScale().x, 40);
}

TEST(ThunderAttack, IsDrawnWhereItHurtsThroughoutItsSweep) {
  FiringRange game;
  ThunderAttack& thunder = ThunderAttack::Create(nullptr);
  thunder.Init();
  thunder._lightningNumber = 1;
  thunder.SetLaserRotation(-25);
  thunder.SetLaserPosition(kPlane - Vec2{8, 0});
  thunder.RotateLightning(3, 40);
  game.Wait(0.45f);
  EXPECT_EQ(game.DamageTaken(), 0);

  const Sprite& bolt = *thunder.object.Find("Bolt")->Get<Sprite>();
  for (int step = 0; step < 200; ++step) {
    // Sampled before the step that may hurt. The check works one way: the bolt may be drawn over
    // the plane without hurting, but may not hurt from elsewhere.
    const bool drawnOnPlane = bolt.LocalBounds().Contains(bolt.object.ToLocal(kPlane));
    const float before = game.DamageTaken();
    game.Step();
    EXPECT_TRUE(drawnOnPlane || game.DamageTaken() == before) << "step " << step;
  }
  EXPECT_GT(game.DamageTaken(), 0);
  EXPECT_FALSE(thunder.GetLaser().IsOn());
  EXPECT_FALSE(bolt.visible);
}

TEST(LightningAttack, WarnsForTwoSecondsThenStrikesForHalfOfOneNotCountingAPause) {
  FiringRange game;
  LightningAttack& strike = LightningAttack::Create(nullptr);
  strike.PlayLightningAnim();
  game.Step();
  game.PinPlane({strike.Position().x + 1, 8});
  game.Wait(1.9f);
  EXPECT_EQ(game.DamageTaken(), 0);
  game.Wait(0.3f);
  SetTimeScale(0);
  game.Step(60);
  SetTimeScale(1);
  game.Wait(0.7f);
  // The pause begins 2.2 s in, about 0.2 s into the strike, and the last wait covers the rest.
  // Half a second is 30 frames of 15 damage, give or take one frame.
  EXPECT_NEAR(game.DamageTaken(), 30 * 15, 15);
  EXPECT_FALSE(strike.IsActive());
}

TEST(Blade, CutsOnlyWhileItFlies) {
  FiringRange game;
  Blade& blade = Blade::Create(nullptr);
  blade.Launch(kPlane - Vec2{0, 4}, 90, 4, 1);
  EXPECT_FALSE(blade.Touches(kPlane));
  game.Wait(0.9f);
  EXPECT_TRUE(blade.Touches(kPlane));
  game.Wait(0.2f);
  EXPECT_FALSE(blade.Touches(kPlane));
  EXPECT_FALSE(blade.isInUse);
}

}  // namespace
}  // namespace ww
