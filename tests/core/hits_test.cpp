/*
 * Sets up small fights and checks who loses health, what is paid out and what returns to the
 * pools. Targets, bullets and bombs are put exactly where a test wants them, and the hit checks
 * then run as the game steps, or are called directly for the laser and some pickups. Shots and
 * missiles come from shared pools and stay in the in-use lists until they are spent, so the sizes
 * of those lists are results too. The plane is pinned, which keeps all distances known.
 */
#include <gtest/gtest.h>

#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "core/events.h"
#include "core/globals.h"
#include "core/mission/game_shared_data.h"
#include "core/mission/mission_manager.h"
#include "core/mission/physics_manager.h"
#include "core/observer.h"
#include "core/pickups/coin.h"
#include "core/pickups/heart.h"
#include "enemies/attacks/bomb.h"
#include "enemies/enemy.h"
#include "player/bullet.h"
#include "player/player_controller.h"
#include "player/player_movement.h"
#include "support/test_game.h"

namespace ww {
namespace {

constexpr Vec2 kHome{0, 3};
constexpr Vec2 kFarAway{9, 8};
constexpr float kHealth = 100;

/// A round target that stays where it is put.
struct Dummy : Enemy {
  // The order matters to the lists under test: dummies are registered as they are made, and health
  // is set last so that Lost() starts at 0.
  static Dummy& At(Vec2 position, int coins = 0) {
    Dummy& dummy = NewObject("Dummy").Add<Dummy>();
    dummy.BuildBody({.rig = "coin", .healthBarAt = Vec2{}});
    dummy.InitWithPosition(position);
    dummy.SetStats({.health = kHealth, .coinAwarded = coins});
    return dummy;
  }

  Rect HitBounds() const override { return UsualHitBounds(); }
  bool TakeHit(float damage) override {
    // Runs before the damage is taken, so a test can change the enemy list in the middle of a hit.
    if (onHit) onHit();
    return Enemy::TakeHit(damage);
  }

  float Lost() const { return kHealth - stats.health; }

  Callback onHit;
};

Bullet& Place(Bullet* bullet, Vec2 position, float damage) {
  // The pool's bullet is used without being fired: it gets no direction or speed here, only a
  // place, a reach and a damage. The pointer must not be null, so the pool needs a bullet to
  // spare.
  bullet->SetActive(true);
  bullet->SetPosition(position);
  bullet->SetRadiusEffectSquared(0.5f);
  bullet->damage = damage;
  return *bullet;
}

Bullet& Shot(Vec2 position, float damage = 10) { return Place(Pools().TakePlayerBullet(), position, damage); }

Bomb& HangingBomb(Vec2 position) {
  Bomb& bomb = *Pools().enemyBombPool.TakeInto(Pools().enemyMissilesInUse);
  bomb.Init();
  // Disabled after Init, so that the bomb hangs where it is put instead of flying, while the
  // missile list still holds it for the hit checks.
  bomb.SetEnabled(false);
  bomb.SetPosition(position);
  bomb.isDestructable = bomb.isCollidable = true;
  bomb.damage = 40;
  return bomb;
}

struct Battle : TestGame {
  explicit Battle(int mission = 1) : TestGame({.mission = mission, .quiet = true}) {
    PinPlane(kHome);
    // Regeneration would make up for damage and spoil the exact sums that PlaneLost() is compared
    // with.
    globals.canRegenerateHealth = false;
  }

  float PlaneLost() const { return Plane().stats.maxHealth - Plane().stats.health; }
};

TEST(PlayerShots, ABulletStopsAtTheFirstEnemyAndAFlameBurnsAllExceptInAPause) {
  Battle game;
  Dummy& first = Dummy::At(kFarAway);
  Dummy& second = Dummy::At(kFarAway);
  // Only one of these two shots may land, as the loss of 10 shows. This one is about 1.27 from the
  // centre, the next one 0.9.
  Shot(kFarAway + Vec2{0.9f, 0.9f});
  Shot(kFarAway + Vec2{0.9f, 0});
  game.Step(3);
  EXPECT_EQ(first.Lost(), 10);
  EXPECT_EQ(second.Lost(), 0);

  // A bullet that is not removable stays and hits again each frame: 3 frames at 1 damage cost both
  // enemies 3, so the first stands at 10 + 3. The 30 frames at time scale 0 add nothing.
  Shot(kFarAway, 1).isRemovable = false;
  game.Step(3);
  SetTimeScale(0);
  game.Step(30);
  EXPECT_EQ(first.Lost(), 13);
  EXPECT_EQ(second.Lost(), 3);
}

TEST(PlayerShots, EveryBulletLandsThoughPlasmaLeavesTheListAtOnce) {
  Battle game;
  Dummy& dummy = Dummy::At({3, 3});
  // All four must land in one frame, 4 * 10 = 40. Taking a bullet out of the list while it is
  // being walked could otherwise skip its neighbour.
  for (int count = 0; count < 4; ++count) Shot({3, 3}).bulletType = BulletType::FrontPlasma;
  game.Step();
  EXPECT_EQ(dummy.Lost(), 40);
}

TEST(PlayerShots, SurviveAHitThatReplacesTheEnemyList) {
  Battle game;
  Dummy* successor = nullptr;
  Dummy::At(kFarAway).onHit = [&] {
    // The first hit empties the list the shots are being checked against and puts a single new
    // enemy in it. With the five extra dummies the old list is longer than the new one, so a kept
    // index or length would run past its end.
    Pools().enemyList.clear();
    successor = &Dummy::At({-9, 8});
  };
  for (int count = 0; count < 5; ++count) Dummy::At(kFarAway);
  Shot(kFarAway).isRemovable = false;
  // Has to find the successor in the same frame in which it was made.
  Shot({-9, 8});
  game.Step();
  EXPECT_EQ(successor->Lost(), 10);
}

TEST(PlayerShots, ShootDownOneMissileAFrame) {
  Battle game;
  for (const Vec2 place : {Vec2{4, 6}, Vec2{-4, 6}}) {
    HangingBomb(place);
    Shot(place);
  }
  // Both bombs have a shot on them, yet a frame takes only one away.
  game.Step();
  EXPECT_EQ(Pools().enemyMissilesInUse.size(), 1u);
  game.Step();
  EXPECT_TRUE(Pools().enemyMissilesInUse.empty());
}

TEST(AllDamage, HitsEveryoneOnceAndClearsTheMissiles) {
  Battle game;
  Dummy& strong = Dummy::At(kFarAway);
  // The handle turns empty when its object is destroyed, so it can be asked after the kill. The
  // position at x = -40 shows that distance does not spare an enemy.
  const Handle<Dummy> weak = &Dummy::At({-40, 2});
  weak->stats.health = 20;
  HangingBomb({5, 5});
  globals.allDamage = 50;
  // Long enough for a repeated hit to show: the strong one must have lost 50 once, not once a
  // frame.
  game.Wait(1.5f);
  EXPECT_EQ(strong.Lost(), 50);
  EXPECT_FALSE(weak);
  EXPECT_EQ(Director().killsThisRun, 1);
  EXPECT_TRUE(Pools().enemyMissilesInUse.empty());
}

TEST(Laser, BurnsOnlyTheNearestEnemyAndEndsThere) {
  Battle game;
  Plane().playerMovement->playerDir = 0;
  // Made before the nearer one, so taking the first enemy in the list instead of the closest would
  // fail.
  Dummy& behind = Dummy::At(kHome + Vec2{8, 0});
  Dummy& nearest = Dummy::At(kHome + Vec2{5, 0});
  // The returned length is where the beam ends: about 4.2, short of the centre of the enemy at 5.
  // The call below reaches only 3, touches nobody and gets its full length back.
  EXPECT_NEAR(Hits().CheckLaserForEnemies(kHome, 11, 0.5f, 150), 4.2f, 0.2f);
  EXPECT_NEAR(nearest.Lost(), 10, 0.01f);
  EXPECT_EQ(behind.Lost(), 0);
  EXPECT_EQ(Hits().CheckLaserForEnemies(kHome, 3, 0.5f, 150), 3);
}

TEST(EnemyFire, EachShotHurtsOnceAndNotWhileThePlaneIsShielded) {
  Battle game;
  Place(Pools().TakeEnemyBullet(), kHome, 7);
  Place(Pools().TakeEnemyBullet(), kHome, 11).isRemovable = false;
  // Lies just out of reach at 0.6, and its 500 would show in any sum.
  Place(Pools().TakeEnemyBullet(), kHome + Vec2{0.6f, 0}, 500);
  HangingBomb(kHome);
  HangingBomb(kHome);
  Plane().canHit = false;
  game.Step(10);
  EXPECT_EQ(game.PlaneLost(), 0);

  Plane().canHit = true;
  // The shield used nothing up, so the shots now hurt: 7 + 11 + 40 = 58. The bullet of 11 stays in
  // place but counts once, and the second bomb has to wait for a later cycle, which brings the
  // loss to 98.
  game.Step(5);
  EXPECT_EQ(game.PlaneLost(), 7 + 11 + 40) << "one missile a cycle";
  game.Step(20);
  EXPECT_EQ(game.PlaneLost(), 7 + 11 + 80);
}

TEST(Kills, PayOnceAndDropOrbsFromTheFourthMission) {
  for (const auto& [mission, orbs] : {std::pair{1, 0}, {4, 1}}) {
    Battle game(mission);
    const int xpBefore = Save().totalXP;
    Dummy& dummy = Dummy::At(kFarAway, 3);
    dummy.stats.xp = 20.9f;
    // Either shot alone would kill, so the second one must not pay again. The experience of 20.9
    // is cut to 20, not rounded.
    Shot(kFarAway, 500);
    Shot(kFarAway, 500);
    game.Step();
    EXPECT_EQ(Save().totalXP - xpBefore, 20);
    EXPECT_EQ(std::ssize(Pools().coinsInUse), 3 + orbs) << mission;
    EXPECT_EQ(Mission().totalPoints, mission == 1 ? 1 : 0) << "only a Kill mission scores kills";
  }
}

TEST(Kills, TheLastCountedOneEndsASurvivalWaveOnce) {
  Battle game(TestGame::kSurvival);
  int waves = 0;
  TweenId listener;
  Observer::RegisterCustomEvent(listener, events::kNewWave, [&] { ++waves; });
  // Stops one kill short of the wave's total. The uncounted kill that follows must not fill the
  // gap.
  for (int kill = 1; kill < globals.totalEnemiesInCurrentWave; ++kill) game.Kill(Dummy::At(kFarAway));
  Dummy& uncounted = Dummy::At(kFarAway);
  uncounted._allowKillPoint = false;
  game.Kill(uncounted);
  game.Wait(2);
  EXPECT_EQ(waves, 0);

  game.Kill(Dummy::At(kFarAway));
  game.Wait(2);
  EXPECT_EQ(waves, 1);
}

TEST(Pickups, NearCoinsFlyToThePlaneAndFarOnesExpire) {
  Battle game;
  const int before = Save().coins;
  game.Kill(Dummy::At(kHome + Vec2{-0.5f, 0}, 5));
  // Too far away to be drawn in: these two still lie there after 3 s and have expired after 11 s.
  game.Kill(Dummy::At({20, 3}, 2));
  game.Wait(3);
  EXPECT_EQ(Save().coins - before, 5);
  EXPECT_EQ(Pools().coinsInUse.size(), 2u);
  game.Wait(8);
  EXPECT_TRUE(Pools().coinsInUse.empty());
}

TEST(Pickups, AReusedCoinForgetsItsLastDrop) {
  Battle game;
  Coin& coin = *Pools().TakeCoin();
  coin.CreateWithLocationAndMultiplier({20, 0}, 30);
  game.Wait(3);
  coin.Collected();
  game.Wait(3);

  // The same coin must come back, or the test proves nothing. By the last check its first drop is
  // 12 s old, but the orb only 6 s.
  ASSERT_EQ(Pools().TakeCoin(), &coin);
  coin.CreateAsOrb({20, 0});
  game.Wait(6);
  EXPECT_TRUE(coin.isInUse) << "the first drop would have expired by now";
  EXPECT_LT(Distance(coin.Position(), Vec2{20, 0}), 2.5f);
}

TEST(Pickups, WhatSurvivalEarnsOutlastsQuitting) {
  Battle game(TestGame::kSurvival);
  const int hearts = game.Hearts();
  const int coins = Save().coins;
  Dummy& dummy = Dummy::At(kHome);
  Hits().SpawnHeartOnDestroy(dummy);
  Hits().SpawnHeartOnDestroy(dummy);
  Hits().SpawnCoinsOnDestroy(false, dummy);
  // Called twice on purpose, as are the heart spawns: each heart and coin may be credited once
  // only.
  Hits().PlayerCollisionCollectorUpdate();
  Hits().PlayerCollisionCollectorUpdate();
  game.Wait(1.2f);
  EXPECT_EQ(game.Find<Heart>(), nullptr);
  Director().killsThisRun = 500;

  // Nothing has ended the run, so the kills reach the store through quitting alone.
  game.Relaunch();
  EXPECT_EQ(game.store.GetInt(keys::kTotalSurvivalKills), 500);
  EXPECT_EQ(game.Hearts(), hearts + 2);
  EXPECT_EQ(Save().coins, coins + 1);
}

TEST(Pools, NeverGrow) {
  Battle game;
  // Ends only because an empty pool gives null; a pool that made new bullets would loop forever.
  while (Pools().TakeEnemyBullet()) {
  }
  EXPECT_EQ(std::ssize(Pools().enemyBulletInUse), Pools().enemyBulletPool.Size());
  Pools().ClearEnemyBullets();
  game.Step();
  EXPECT_TRUE(Pools().enemyBulletInUse.empty());
}

}  // namespace
}  // namespace ww
