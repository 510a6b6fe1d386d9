/*
 * Builds the reusable objects of a mission once, before play, and hands the bullets, missiles and
 * coins out from then on. Create makes the holder, and Init fills the pools in three groups, with
 * the elements gathered under named container objects. Init reads the save's current mission to
 * size the enemy bullets, so that number must be set beforehand. A Take function pairs a pool with
 * its in-use list, and the Remove functions work on those lists alone.
 */
#include "core/mission/game_shared_data.h"

#include "core/data/game_data.h"
#include "core/pickups/coin.h"
#include "enemies/attacks/bomb.h"
#include "enemies/attacks/homing_missile.h"
#include "enemies/attacks/mine.h"
#include "enemies/attacks/water_missile.h"
#include "enemies/enemy_fall.h"
#include "player/bullet.h"
#include "player/weapons/player_missile.h"
#include "stage/bullet_child_effect.h"
#include "stage/bullet_effect.h"
#include "stage/explosion.h"
#include "stage/explosions.h"
#include "stage/gibs.h"

namespace ww {
namespace {

// Replaces the usual 450 in the missions that IsBulletStorm names. The size of the pool caps how
// many enemy bullets can be in flight at once.
constexpr int kEnemyBulletsInBulletStorms = 700;
constexpr int kPlayerMissiles = 80;
constexpr int kExplosions = 100;
constexpr int kSplashes = 32;
constexpr int kSpecialExplosions = 12;
constexpr int kDebris = 60;
constexpr int kWrecks = 1;  // Planes build their own wrecks; nothing draws on this pool.
constexpr int kImpactEffects = 24;

bool IsBulletStorm(int mission) { return mission == 22 || mission == 24; }

// Elements are made by T::Create with the container first and any kind after it, so types with and
// without kinds share this helper. The index is dropped; pools that need it for the drawing order
// call Fill themselves.
template <class T, class... Kind>
void FillPool(Pool<T>& pool, int size, Object& container, Kind... kind) {
  pool.Fill(size, [&](int) -> T& { return T::Create(container, kind...); });
}

struct CoinPoolCreator {
  Pool<Coin> GetCoinPool() const {
    Pool<Coin> pool;
    FillPool(pool, coinPoolLimit, container);
    return pool;
  }

  Object& container;
  int coinPoolLimit = 200;
};

struct BulletPoolCreator {
  Pool<Bullet> GetBulletPool(bool isPlayerPool) const {
    Pool<Bullet> pool;
    pool.Fill(isPlayerPool ? playerBulletPoolLimit : enemyBulletPoolLimit, [this](int index) -> Bullet& {
      Bullet& bullet = Bullet::Create(container);
      // Each bullet keeps a fixed order of its own within its pool, so overlapping bullets do not
      // trade places in front of one another.
      bullet.orderInLayer = index;
      return bullet;
    });
    return pool;
  }

  Object& container;
  int playerBulletPoolLimit = 260;
  int enemyBulletPoolLimit = 450;
};

struct EnemyMissilePoolCreator {
  Pool<WaterMissile> GetWaterMissilePool() const { return GetPool<WaterMissile>(40); }
  Pool<HomingMissile> GetHomingMissilePool() const { return GetPool<HomingMissile>(100); }
  Pool<Mine> GetMinePool() const { return GetPool<Mine>(24); }
  Pool<Bomb> GetBombPool() const { return GetPool<Bomb>(40); }

  // Works for a type that has a Create taking a container and a missileSprite to sort. The order
  // restarts for each pool, so a mine and a bomb can share the same number within the enemies
  // layer.
  template <class Missile>
  Pool<Missile> GetPool(int limit) const {
    Pool<Missile> pool;
    pool.Fill(limit, [this](int index) -> Missile& {
      Missile& missile = Missile::Create(container);
      missile.missileSprite->SetSorting(SortingLayer::kEnemies, index);
      return missile;
    });
    return pool;
  }

  Object& container;
};

}  // namespace

GameSharedData& GameSharedData::Create() {
  Assembly assembly;
  GameSharedData& pools = NewObject("GameSharedData").Add<GameSharedData>();
  pools.Init();
  return pools;
}

void GameSharedData::Init() {
  // Set before the filling, since Pools() dereferences this handle and anything made below may
  // call it.
  Instance = this;
  coinsPool = CoinPoolCreator{NewObject("Coins", object)}.GetCoinPool();
  FillProjectilePools();
  FillExplosionPools();
  FillEffectPools();
}

void GameSharedData::FillProjectilePools() {
  BulletPoolCreator bullets{NewObject("Bullets", object)};
  // The limit is read when the pool is built, so it must change before GetBulletPool(false). In
  // mission 22 the enemies get 700 bullets instead of 450, while the player keeps 260.
  if (IsBulletStorm(Save().currentMission)) bullets.enemyBulletPoolLimit = kEnemyBulletsInBulletStorms;
  playerBulletPool = bullets.GetBulletPool(true);
  enemyBulletPool = bullets.GetBulletPool(false);
  FillPool(playerMissilePool, kPlayerMissiles, NewObject("PlayerMissiles", object));

  const EnemyMissilePoolCreator missiles{NewObject("EnemyMissiles", object)};
  enemyWaterMissilePool = missiles.GetWaterMissilePool();
  enemyHomingMissilePool = missiles.GetHomingMissilePool();
  enemyMinePool = missiles.GetMinePool();
  enemyBombPool = missiles.GetBombPool();
}

void GameSharedData::FillExplosionPools() {
  Object& container = NewObject("Explosions", object);
  explosions = &Explosions::Create(container);
  FillPool(explosionsList, kExplosions, container, Explosion::Kind::kBurst);
  FillPool(waterExplosionsList, kSplashes, container, Explosion::Kind::kSplash);
  FillPool(specialExplosionsList, kSpecialExplosions, container, Explosion::Kind::kSpecial);
  FillPool(debrisList, kDebris, NewObject("Debris", object));

  Object& wrecks = NewObject("Wrecks", object);
  wrecks.SetActive(false);
  // EnemyFall::Create takes no container, so FillPool cannot serve here: the wreck is made on its
  // own and then moved under the switched-off object.
  enemyFallList.Fill(kWrecks, [&](int) -> EnemyFall& {
    EnemyFall& wreck = EnemyFall::Create();
    wreck.object.SetParent(wrecks);
    return wreck;
  });
}

void GameSharedData::FillEffectPools() {
  using Impact = BulletEffect::Kind;
  // One container holds all six pools, 6 x 24 = 144 effects, told apart only by their kind.
  Object& impacts = NewObject("Impacts", object);
  FillPool(playerBulletSplashList, kImpactEffects, impacts, Impact::kPlayerSplash);
  FillPool(enemyBulletSplashList, kImpactEffects, impacts, Impact::kEnemySplash);
  FillPool(blueBlastEffectList, kImpactEffects, impacts, Impact::kBlueBlast);
  FillPool(blastEffectList, kImpactEffects, impacts, Impact::kBlast);
  FillPool(enemyBulletFireballBlastList, kImpactEffects, impacts, Impact::kFireballBlast);
  FillPool(enemyBulletFireballBlastBlueList, kImpactEffects, impacts, Impact::kFireballBlastBlue);

  // Some shots are seen only through these, so each pool covers the densest attack that uses it.
  using Rider = BulletChildEffect::Kind;
  Object& riders = NewObject("AttachedEffects", object);
  FillPool(rearBulletEffectList, 90, riders, Rider::kRearBullet);
  FillPool(trailEffectList, 60, riders, Rider::kTrail);
  FillPool(lightningEffectList, 1, riders, Rider::kLightning);
  FillPool(flameEffectList, 40, riders, Rider::kFlame);
  FillPool(sonicBulletEffectList, 80, riders, Rider::kSonicBullet);
  FillPool(fireballEffectList, 60, riders, Rider::kFireball);
  FillPool(lighningBallEffectList, 120, riders, Rider::kLightningBall);
  FillPool(electricBallEffectList, 60, riders, Rider::kElectricBall);
  FillPool(tinyBotEffectList, 60, riders, Rider::kTinyBot);
  FillPool(plasmaBulletEffectList, 60, riders, Rider::kPlasmaBullet);
  FillPool(missileEffectList, 60, riders, Rider::kMissile);
  FillPool(playerRocketTrailEffectList, 60, riders, Rider::kPlayerRocketTrail);
}

Bullet* GameSharedData::TakePlayerBullet() { return playerBulletPool.TakeInto(playerBulletInUse); }

Bullet* GameSharedData::TakeEnemyBullet() { return enemyBulletPool.TakeInto(enemyBulletInUse); }

PlayerMissile* GameSharedData::TakePlayerMissile() { return playerMissilePool.TakeInto(playerMissilesInUse); }

Coin* GameSharedData::TakeCoin() {
  Coin* coin = coinsPool.TakeInto(coinsInUse);
  if (coin) coin->SetActive(true);
  return coin;
}

// The caller need not know whose bullet it is: the player's list is searched first, and the
// enemies' list only if the bullet was not there.
void GameSharedData::RemoveFromList(const Bullet& bullet) {
  if (!RemoveFrom(playerBulletInUse, bullet)) RemoveFrom(enemyBulletInUse, bullet);
}

void GameSharedData::RemoveCoinsFromList(const Coin& coin) { RemoveFrom(coinsInUse, coin); }

void GameSharedData::ClearEnemyBullets() {
  ForEachLive(enemyBulletInUse, [](Bullet& bullet) { bullet.ResetBullet(); });
}

}  // namespace ww
