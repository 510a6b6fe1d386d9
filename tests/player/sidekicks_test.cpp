/*
 * Checks how sidekicks follow the plane, fight, heal and deflect bullets. Each test equips one
 * through the stored data, lets time pass, and reads the damage on targets or the plane's health.
 */
#include "enemies/attacks/enemy_fire.h"
#include "player/sidekicks/sidekick.h"
#include "player/test_flight.h"

namespace ww {
namespace {

TEST(Sidekicks, FollowThePlaneButNotUnderWater) {
  TestFlight game(With(SidekickType::Strummel));
  const Sidekick& sidekick = *Director().levelSidekick;
  game.PinPlane({10, 6});
  game.Wait(5);
  // The resting place is 104 points behind the plane and 40 below it.
  EXPECT_LT(Distance(sidekick.Position(), Vec2{10, 6} - Vec2{104_pt, 40_pt}), 0.05f);
  game.PinPlane({10, Globals::LOWERBOUNDARY - 1});
  game.Wait(5);
  EXPECT_NEAR(sidekick.Position().y, Globals::LOWERBOUNDARY, 0.05f);
}

TEST(Sidekicks, TheFightersStrikeOnlyWhileAllowedTo) {
  for (SidekickType type : {SidekickType::ZidEdaru, SidekickType::Rockem, SidekickType::Zapper}) {
    SCOPED_TRACE(keys::Item(type));
    TestFlight game(With(type));
    // Forbidden before the target exists, so no earlier shot can reach it.
    globals.allowSidekickShoot = false;
    game.Wait(5);
    const Target& target = Target::At({3, 2.6f});
    game.Wait(3);
    EXPECT_EQ(target.DamageTaken(), 0);
    globals.allowSidekickShoot = true;
    game.Wait(10);
    EXPECT_GT(target.DamageTaken(), 3 * Plane().stats.attack);
    EXPECT_THAT(game.Misses(), testing::IsEmpty());
  }
}

TEST(Sidekicks, LightningChainsThroughFiveEnemies) {
  TestFlight game(With(SidekickType::Zapper));
  std::vector<Target*> row;
  row.reserve(6);
  // Enemies stand four units apart from x = 2 to 22; the sixth must stay unharmed.
  for (int place = 0; place < 6; ++place) row.push_back(&Target::At({2 + 4.0f * place, 3}));
  game.Step(6);
  for (int place = 0; place < 6; ++place) {
    EXPECT_EQ(row[place]->DamageTaken(), place < 5 ? Plane().stats.attack / 2 : 0) << place;
  }
}

TEST(Sidekicks, TheMechanicRepairsATwentiethEveryThreeSeconds) {
  TestFlight game(With(SidekickType::Fixit));
  // Leaves the mechanic as the only source of healing.
  globals.canRegenerateHealth = false;
  Plane().GotHit(500);
  const float hurt = Plane().stats.health;
  game.Wait(6);
  // Two repairs, each rounded down: a maximum of 1010 would give 50 each time.
  EXPECT_EQ(Plane().stats.health, hurt + 2 * std::floor(Plane().stats.maxHealth / 20));
}

TEST(Sidekicks, TheDeflectorSendsBulletsBackTwiceAsHardAllMissionLong) {
  TestFlight game(With(SidekickType::Katlando));
  game.Wait(5);
  const Target& shooter = Target::At({8, 3});
  // The shooter stands behind the bullet's starting point, so only a bullet sent back can hit it,
  // with 60 instead of 30.
  FireEnemyBullet({.from = {6.5f, 3}, .heading = 180, .range = 10, .seconds = 2, .damage = 30});
  game.Wait(3);
  EXPECT_EQ(Plane().stats.health, Plane().stats.maxHealth);
  EXPECT_EQ(shooter.DamageTaken(), 60);
  EXPECT_THAT(game.Misses(), testing::IsEmpty());
}

}  // namespace
}  // namespace ww
