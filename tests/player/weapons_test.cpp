/*
 * Flies a plane on simulated time with one gun fitted, works the controls, and compares the
 * targets' damage and the energy spent with numbers read from the design data. The plane is
 * usually pinned so that its shots leave from a known place, and a flight is built before any
 * expected damage is worked out, because that sum reads the live plane's attack. The bullet tests
 * at the end work on single bullets, mostly without a gun, to check what a pooled bullet, a
 * rocket's blast and a circling proton do.
 */
#include "core/events.h"
#include "core/observer.h"
#include "player/test_flight.h"
#include "player/weapons/player_shot.h"
#include "player/weapons/proton_bullet.h"
#include "player/weapons/secondary_weapon.h"

namespace ww {
namespace {

constexpr Vec2 kAhead = TestFlight::kStart + Vec2{1.8f, 0};

// One hit's damage is the item's stat 1 at this level plus its multiplier times the plane's
// attack. Either gun enum can be passed, since its number is the item's index within the category.
// It reads the current plane, so a flight must exist when it is called.
float ShotDamage(std::string_view category, auto gun, int level) {
  const PList& item = Design().GetShopItem(category, static_cast<int>(gun));
  return ItemStat(item, 1, level) + item.Float("Multiplier") * Plane().stats.attack;
}

TEST(FrontGun, RateDamageAndEnergyFollowTheDesignData) {
  // A volley is paid for once however many hits it lands. The machine gun at level 5 fires 7
  // volleys of 5 hits, so 35 hits of damage are expected for 7 times the energy cost.
  struct Case {
    FrontGunType gun;
    int level;
    int volleys;
    int hitsPerVolley;
  };
  // Fire is held for a second. A rocket hits twice: itself, and with its blast.
  for (const Case& c : {Case{FrontGunType::MachineGun, 1, 7, 1},
                        {FrontGunType::MachineGun, 5, 7, 5},
                        {FrontGunType::MultiCanon, 1, 7, 3},
                        {FrontGunType::MultiCanon, 2, 7, 5},
                        {FrontGunType::Plasma, 3, 3, 1},
                        {FrontGunType::Rocket, 5, 3, 2}}) {
    SCOPED_TRACE(Format("{} {}", keys::Item(c.gun), c.level));
    // Each case gets its own flight, so energy and damage start afresh.
    TestFlight game(With(c.gun, c.level));
    game.PinPlane(TestFlight::kStart);
    const Target& target = Target::At(kAhead);
    game.Hold(Key::kSpace);
    game.Wait(1);
    game.Release(Key::kSpace);
    const float cost = Design().GetShopItem(keys::kCategory1, static_cast<int>(c.gun)).Float("Energy");
    // Energy is read right after the release. By the end of the two-second wait below it has
    // refilled, and the cost could no longer be seen.
    EXPECT_NEAR(Save().PlayerEnergy - Plane().stats.energy, c.volleys * cost, 0.01f);

    // Gives the last shots time to land or leave and the energy time to refill, since all the
    // checks below look at the settled state.
    game.Wait(2);
    EXPECT_NEAR(target.DamageTaken(), c.volleys * c.hitsPerVolley * ShotDamage(keys::kCategory1, c.gun, c.level), 2);
    EXPECT_EQ(game.BulletsInFlight(), 0);
    EXPECT_EQ(Plane().stats.energy, Save().PlayerEnergy);
    EXPECT_THAT(game.Misses(), testing::IsEmpty());
  }
}

// The key and the direct call both ask for fire, yet 7 volleys are paid for, as with the key
// alone. Releasing the key must also end the shooting, although nothing here answers the direct
// call with a stop.
TEST(FrontGun, FireFromTwoControlsAtOnceKeepsItsRate) {
  TestFlight game(With(FrontGunType::MachineGun));
  game.PinPlane(TestFlight::kStart);
  game.Hold(Key::kSpace);
  Plane().StartShooting();  // as the touch button does
  game.Wait(1);
  game.Release(Key::kSpace);
  const float cost = Design().GetShopItem(keys::kCategory1, static_cast<int>(FrontGunType::MachineGun)).Float("Energy");
  EXPECT_NEAR(Save().PlayerEnergy - Plane().stats.energy, 7 * cost, 0.01f);
  EXPECT_FALSE(Plane().IsShooting());
}

TEST(FrontGun, TheLaserChargesAndThenBurnsTheNearestEnemy) {
  TestFlight game(With(FrontGunType::Laser));
  game.PinPlane(TestFlight::kStart);
  // The far target is made first, so a laser that took the first target made, not the nearest,
  // would fail.
  const Target& far = Target::At({8, 3});
  const Target& near = Target::At({5, 3});
  game.Hold(Key::kSpace);
  game.Wait(0.9f);
  EXPECT_EQ(near.DamageTaken(), 0);
  game.Wait(0.2f);
  // The baseline is taken 1.1 seconds in, with the beam already burning, so the next second
  // measures the burn alone: 400 damage.
  const float before = near.DamageTaken();
  game.Wait(1);
  EXPECT_NEAR(near.DamageTaken() - before, 400, 1);
  EXPECT_EQ(far.DamageTaken(), 0);
}

TEST(FrontGun, TheLastShotIsFiredAndThenFireMustBeReleased) {
  TestFlight game;
  globals.shootingEnergyTutorialExecuted = true;
  // Leaves a remainder that the first shot uses up, so energy ends at exactly 0 and not below it.
  Plane().stats.energy = 0.5f;
  game.Hold(Key::kSpace);
  EXPECT_GT(game.BulletsInFlight(), 0);
  // The key stays down for this second. Energy must still be 0 at its end, which shows that
  // holding fire keeps it from refilling; half a second after the release it is above 10.
  game.Wait(1);
  EXPECT_EQ(game.BulletsInFlight(), 0);
  EXPECT_EQ(Plane().stats.energy, 0);
  game.Release(Key::kSpace);
  game.Wait(0.5f);
  EXPECT_GT(Plane().stats.energy, 10);
}

TEST(RearGun, ChargesItsSpecialOnceASecondAndTheSpecialStrikes) {
  // Each gun is paired with a place that its special reaches: two ahead of the plane at different
  // distances, and one behind it for the back fire.
  for (auto [gun, place] : {std::pair{RearGunType::FlameThrower, Vec2{4, 3}},
                            {RearGunType::ProtonCanon, Vec2{8, 3}},
                            {RearGunType::RearBackFire, Vec2{-4, 3}}}) {
    SCOPED_TRACE(keys::Item(gun));
    TestFlight game(With(gun));
    game.PinPlane(TestFlight::kStart);
    SecondaryWeapon& rear = *Plane().secondaryWeapon;
    const float step = Design().GetShopItem(keys::kCategory2, static_cast<int>(gun)).Float("CoolDown");
    // Half a second past the third charge, so the count is not taken on the edge of a step. The
    // press that follows comes before full charge and must neither fire the special nor spend what
    // is stored.
    game.Wait(3.5f);
    game.Press(Key::kV);
    EXPECT_EQ(rear.rearGunTimerVal, 3 * step);

    // The charge grows by one step a second, so the limit follows from the step: with a step of 5,
    // 100 / 5 allows 20 seconds.
    ASSERT_TRUE(game.WaitUntil([&] { return rear.rearGunTimerVal >= SecondaryWeapon::kFullCharge; }, 100 / step));
    // Shoot mode goes off three seconds before the target appears, to keep ordinary rear fire out
    // of the damage credited to the special.
    rear.SetShootMode(false);
    game.Wait(3);
    const Target& target = Target::At(place);
    game.Press(Key::kV);
    game.Wait(7);
    // Seven seconds after the press the charge is still 0, so the special spent all of it and
    // charging did not go on with shoot mode off.
    EXPECT_EQ(rear.rearGunTimerVal, 0);
    EXPECT_GE(target.DamageTaken(), 50);
    // The proton gun's three circling bullets stay with the plane, while the other guns must leave
    // nothing in the air.
    EXPECT_EQ(game.BulletsInFlight(), gun == RearGunType::ProtonCanon ? 3 : 0);
    EXPECT_TRUE(Pools().playerMissilesInUse.empty());
    EXPECT_THAT(game.Misses(), testing::IsEmpty());
  }
}

TEST(RearGun, StartingItTwiceDoesNotDoubleItsRate) {
  TestFlight game(With(RearGunType::RearBackFire));
  Observer::DispatchCustomEvent(events::kStartRearShoot);
  Observer::DispatchCustomEvent(events::kStartRearShoot);
  game.Wait(2.5f);
  // Three bullets are what a single firing loop has out after 2.5 seconds. A second loop started
  // by the repeated event would add its own.
  EXPECT_EQ(game.BulletsInFlight(), 3);
}

TEST(RearGun, AProtonThatHitsIsReplaced) {
  TestFlight game(With(RearGunType::ProtonCanon));
  game.Wait(5.2f);
  ASSERT_EQ(game.BulletsInFlight(), 3);
  // The target is put right on top of a circling proton, so two steps are enough for the hit and
  // too few for a replacement to arrive.
  Target& target = Target::At(Pools().playerBulletInUse[0]->Position());
  game.Step(2);
  EXPECT_NEAR(target.DamageTaken(), ShotDamage(keys::kCategory2, RearGunType::ProtonCanon, 1), 0.1f);
  EXPECT_EQ(game.BulletsInFlight(), 2);
  // The target has to go before the wait, or the protons still circling could strike it and be
  // used up as well.
  target.Destroy();
  game.Wait(1);
  EXPECT_EQ(game.BulletsInFlight(), 3);
}

TEST(Bullet, ComesBackFromThePoolWithNothingOfItsLastFlight) {
  TestFlight game;
  Bullet* flame = Fire({.from = TestFlight::kStart, .seconds = 0.1f, .shrinks = true, .scale = 3});
  // These fields are dirtied by hand before the bullet goes back, so each check further down fails
  // if taking it from the pool does not reset them.
  flame->isRemovable = false;
  flame->SetSpriteFrame({});
  flame->duration = 0.8f;
  flame->ResetWithDelay();
  game.Wait(0.5f);

  Bullet* next = Fire({.from = TestFlight::kStart, .range = 1, .seconds = 1});
  // The pool must hand out the very same object, or the checks after this would prove nothing
  // about leftovers.
  ASSERT_EQ(next, flame);
  EXPECT_TRUE(next->isRemovable);
  EXPECT_TRUE(next->spriteRenderer->picture);
  // The new flight lasts one second, so it is checked at 0.9 and at 1.1. The old duration of 0.8,
  // if kept, would have ended it before the first check.
  game.Wait(0.9f);
  EXPECT_TRUE(next->isInUse);
  game.Wait(0.2f);
  EXPECT_FALSE(next->isInUse);
}

TEST(Bullet, ARocketsBlastWeakensWithEachHitAndStartsOverAtAKill) {
  TestFlight game;
  const Target& sturdy = Target::At({5, 3.5f});
  const Target& frail = Target::At({5, 2.5f}, 10);
  // Removing the rocket sets off its blast at once, with no time run. The frail target has 10
  // health and dies, while the sturdy one ends with 160 damage: 120 at full strength and 40 more,
  // a third of that.
  Pools().RemovePlayerBullet(*Fire({.type = BulletType::FrontRocket, .damage = 120, .from = {5, 3}}));
  EXPECT_FLOAT_EQ(sturdy.DamageTaken(), 120 + 40);
  EXPECT_TRUE(frail.isDestroyed);
}

TEST(Bullet, AProtonBulletCirclesWhatItFollows) {
  TestGame game;
  Object& centre = NewObject("Centre");
  centre.SetPosition({4, 4});
  ProtonBullet& bullet = ProtonBullet::Create(nullptr);
  // The bullet is made outside the pools and told what to follow before it is started.
  bullet.Init(centre);
  bullet.InitializeBullet();
  // After exactly 46 steps the bullet stands straight above the centre, 100_pt away. The tight
  // tolerance ties down radius and speed together, so changing either one moves it off this point.
  game.Step(46);
  EXPECT_LT(Distance(bullet.Position(), {4, 4 + 100_pt}), 0.001f);
}

}  // namespace
}  // namespace ww
