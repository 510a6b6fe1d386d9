/*
 * Starts power-ups directly or through a crate and checks their shots, damage, duration and end.
 * Begin starts a chosen kind, while Collected draws one and returns its display text, or an empty
 * string if one is already running. Shots are counted in the shared pools, which must be empty
 * again once a power-up and its shots are done. The beam, the visiting sidekick and the crate have
 * tests of their own.
 */
#include <set>

#include "enemies/attacks/enemy_fire.h"
#include "player/bullet.h"
#include "player/powerups/player_power_up.h"
#include "player/powerups/powerup.h"
#include "player/test_flight.h"
#include "player/weapons/laser_beam.h"

namespace ww {
namespace {

using Kind = PlayerPowerUp::Kind;

PlayerPowerUp& PowerUps() { return *Plane().playerPowerUp; }

TEST(PowerUps, EachFiringKindStrikesEndsAndGivesItsShotsBack) {
  // Runs over the enum values from Laser up to Count, so a kind added between them is tested as
  // well.
  for (int number = static_cast<int>(Kind::Laser); number < static_cast<int>(Kind::Count); ++number) {
    SCOPED_TRACE(number);
    const auto kind = static_cast<Kind>(number);
    TestFlight game;
    game.PinPlane(TestFlight::kStart);
    // Puts the target where the kind shoots: behind the plane, close ahead, above it or further
    // ahead.
    const Vec2 offset = kind == Kind::BackFire        ? Vec2{-4, 0}
                        : kind == Kind::ProtonCanon   ? Vec2{1.5f, 0}
                        : kind == Kind::PlasmaBarrage ? Vec2{0, 4}
                                                      : Vec2{4, 0};
    const Target& target = Target::At(TestFlight::kStart + offset);
    EXPECT_FALSE(PowerUps().Begin(kind).empty());
    EXPECT_TRUE(PowerUps().Collected().empty()) << "one at a time";
    // Long enough for the power-up to end and for its last shots to return to the pool.
    game.Wait(14);
    EXPECT_GT(target.DamageTaken(), 0);
    EXPECT_FALSE(PowerUps().IsActivePowerUp());
    EXPECT_EQ(game.BulletsInFlight(), 0);
    EXPECT_TRUE(Pools().playerMissilesInUse.empty());
    EXPECT_THAT(game.Misses(), testing::IsEmpty());
  }
}

TEST(PowerUps, TheFirstVolleyComesAfterOneIntervalWithItsKindsCountAndDamage) {
  struct Case {
    Kind kind;
    float interval;
    int bullets;
    float damage;
  };
  for (const Case& c : {Case{Kind::MultiCanon, 0.14f, 5, 3},
                        {Kind::MachineGun, 0.14f, 5, 15},
                        {Kind::Plasma, 0.75f, 1, 0.7f},
                        {Kind::FrontRocket, 1, 1, 56},
                        {Kind::BackFire, 0.5f, 5, 31},
                        {Kind::FlameThrower, 0.75f, 1, 7},
                        {Kind::ProtonCanon, 1, 1, 31},
                        {Kind::PlasmaBarrage, 0.5f, 6, 5.7f}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    TestFlight game;
    Save().playerLevel = 7;
    // 31 cannot be halved evenly, so the expected 15 also fixes the rounding.
    Save().PlayerAttack = 31;
    PowerUps().Begin(c.kind);
    // Looks 0.05 seconds before and after the interval. For 0.14 that is 0.09 and 0.19, well
    // before a second volley at 0.28.
    game.Wait(c.interval - 0.05f);
    EXPECT_EQ(game.BulletsInFlight(), 0);
    game.Wait(0.1f);
    EXPECT_EQ(game.BulletsInFlight(), c.bullets);
    for (const Bullet* bullet : Pools().playerBulletInUse) EXPECT_FLOAT_EQ(bullet->damage, c.damage);
  }
}

TEST(PowerUps, BothSalvosOfCrazyRocketsOutlastThePowerUp) {
  TestFlight game;
  PowerUps().Begin(Kind::CrazyRockets);
  game.Wait(1.1f);
  EXPECT_FALSE(PowerUps().IsActivePowerUp());
  game.Wait(1.5f);
  // Counts both salvos together, so no rocket of the first may be gone before the second is out.
  EXPECT_EQ(Pools().playerMissilesInUse.size(), 60u);
}

TEST(PowerUps, OnlyOwnedSidekicksAreDrawn) {
  TestFlight game({{keys::Item(SidekickType::Strummel), 1}});
  std::set<std::string> drawn;
  // The draw is random; 200 tries make it very unlikely that an owned sidekick is missed. Each
  // draw has to be ended, or the next would return an empty string.
  for (int draw = 0; draw < 200; ++draw) {
    drawn.insert(PowerUps().Collected());
    PowerUps().EndPowerUp();
  }
  EXPECT_TRUE(drawn.contains(MenuText("PowerUps", "PowerupStrummel")));
  EXPECT_FALSE(drawn.contains(MenuText("PowerUps", "PowerUpShocker")));
}

TEST(PowerUps, AVisitingSidekickWorksAndLeavesAfterTenSeconds) {
  TestFlight game({{keys::Item(SidekickType::Zapper), 1}});
  const Target& target = Target::At({3, 3});
  const int before = globals.numberOfSideKicks;
  PowerUps().Begin(Kind::Zapper);
  game.Wait(9);
  EXPECT_EQ(Pools().sidekicksList.size(), 1u);
  EXPECT_GT(target.DamageTaken(), 0);
  // 12.2 seconds in all: ten of work and some time to fly off.
  game.Wait(3.2f);
  EXPECT_TRUE(Pools().sidekicksList.empty());
  EXPECT_EQ(globals.numberOfSideKicks, before);
}

TEST(PowerUpBeam, PaysForItsKillsAndRestsDuringAPause) {
  TestFlight game;
  const Target& target = Target::At({5, 3}, 300);
  PowerUps().Begin(Kind::Laser);
  game.Step(3);
  const float damage = target.DamageTaken();
  // Exactly one hit per step, each worth a quarter of the attack.
  EXPECT_EQ(damage, 3 * (Save().PlayerAttack / 4));
  SetTimeScale(0);
  game.Wait(2);
  ASSERT_EQ(target.DamageTaken(), damage);
  SetTimeScale(1);
  game.Wait(2);
  EXPECT_EQ(Director().killsThisRun, 1);
}

TEST(PowerUpBeam, ShootsDownOnlyMissilesAheadWhereverThePlaneIs) {
  // Shaking is switched on so that the limit on camera movement below is a real test.
  TestFlight game({{keys::kScreenShakeEnabled, 1}});
  game.PinPlane({-20, 8});
  // Gives the camera time to settle at the pinned plane, as its position is compared later.
  game.Wait(4);
  const auto launch = [](Vec2 from) { return LaunchHomingMissile({.from = from, .speed = 0}); };
  const EnemyMissile* behind = launch({-25, 10});
  const EnemyMissile* ahead = launch({-14, 7.5f});
  const Vec2 camera = Camera::Main()->Position();
  PowerUps().Begin(Kind::Laser);
  // Also lets the 0.3 seconds pass in which the beam has to strike the missile ahead.
  EXPECT_FALSE(game.WaitUntil([&] { return Distance(Camera::Main()->Position(), camera) > 1; }, 0.3f));
  EXPECT_FALSE(ahead->isInUse);
  EXPECT_TRUE(behind->isInUse);
}

TEST(PowerUpBeam, EndsOnTheWater) {
  TestFlight game;
  game.AimMouse(-60);
  game.Wait(0.5f);
  PowerUps().Begin(Kind::Laser);
  game.Step(2);
  const LaserBeam& beam = *game.Find<LaserBeam>();
  // The beam's lower end is its start plus sin(-60) times its length: from y = 3, a length of 4
  // would end at about -0.46.
  EXPECT_NEAR(beam.Position().y + SinDegrees(-60) * beam.Length(), Globals::LOWERBOUNDARY, 0.05f);
}

TEST(PowerUpCrate, StaysWithinTheWallsAndStartsAPowerUpWhenReached) {
  TestFlight game;
  // Close to the right wall, so a crate that kept drifting for 15 seconds could get past it.
  game.PinPlane({globals.RIGHTBOUNDARY - 5, 0});
  const Handle<Powerup> crate = &Powerup::Create();
  game.Wait(15);
  EXPECT_LE(crate->Position().x, globals.RIGHTBOUNDARY);
  EXPECT_FALSE(PowerUps().IsActivePowerUp());

  game.PinPlane(crate->Position());
  game.Wait(0.4f);
  EXPECT_TRUE(PowerUps().IsActivePowerUp());
  game.Wait(1);
  EXPECT_FALSE(crate);
}

}  // namespace
}  // namespace ww
