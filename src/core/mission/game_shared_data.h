#pragma once

#include <vector>

#include "core/mission/pool.h"
#include "engine/engine.h"

namespace ww {

class Bomb;
class Bullet;
class BulletChildEffect;
class BulletEffect;
class Coin;
class Enemy;
class EnemyFall;
class EnemyMissile;
class Explosion;
class Explosions;
class Gibs;
class HomingMissile;
class Mine;
class PlayerMissile;
class Sidekick;
class WaterMissile;

/// The pools and live lists of a mission, reached as `Pools()`. Pools never grow: when one is empty, the shot, coin
/// or effect is simply left out.
///
///     if (Bomb* bomb = Pools().enemyBombPool.TakeInto(Pools().enemyMissilesInUse)) bomb->Init();
class GameSharedData : public Component {
 public:
  /// Null outside the gameplay scene.
  static inline Handle<GameSharedData> Instance;

  /// Makes the holder with every pool filled.
  static GameSharedData& Create();

  // Each marks a free element as in use and lists it, or gives null. The caller configures and launches it.
  Bullet* TakePlayerBullet();
  Bullet* TakeEnemyBullet();
  PlayerMissile* TakePlayerMissile();
  /// Also shows it; start it with one of its `Create...` functions.
  Coin* TakeCoin();

  void RemoveFromList(const Bullet& bullet);
  void RemoveCoinsFromList(const Coin& coin);
  /// Hands every enemy bullet back at the end of the frame.
  void ClearEnemyBullets();

  // The impacts of spent bullets.
  void RemovePlayerBullet(Bullet& bullet);
  void RemoveEnemyBulletFromScene(Bullet& bullet);
  void DisplayFireballBlastEffect(Object& fireball, Vec3 position);

  // What is in play, oldest first. An entry may be gone, and hits change the lists: see `ForEachLive`.
  std::vector<Handle<Enemy>> enemyList;
  std::vector<Handle<Sidekick>> sidekicksList;
  std::vector<Handle<Coin>> coinsInUse;
  std::vector<Handle<Bullet>> playerBulletInUse;
  std::vector<Handle<Bullet>> enemyBulletInUse;
  std::vector<Handle<PlayerMissile>> playerMissilesInUse;
  std::vector<Handle<EnemyMissile>> enemyMissilesInUse;

  Pool<Coin> coinsPool;
  Pool<Bullet> playerBulletPool;
  Pool<Bullet> enemyBulletPool;
  Pool<PlayerMissile> playerMissilePool;
  Pool<WaterMissile> enemyWaterMissilePool;
  Pool<HomingMissile> enemyHomingMissilePool;
  Pool<Mine> enemyMinePool;
  Pool<Bomb> enemyBombPool;

  Handle<Explosions> explosions;
  Pool<Explosion> explosionsList;
  Pool<Explosion> waterExplosionsList;
  Pool<Explosion> specialExplosionsList;
  Pool<Gibs> debrisList;
  Pool<EnemyFall> enemyFallList;

  // Shown where a bullet ends.
  Pool<BulletEffect> playerBulletSplashList;
  Pool<BulletEffect> enemyBulletSplashList;
  Pool<BulletEffect> blueBlastEffectList;
  Pool<BulletEffect> blastEffectList;
  Pool<BulletEffect> enemyBulletFireballBlastList;
  Pool<BulletEffect> enemyBulletFireballBlastBlueList;

  // Carried by a projectile in flight.
  Pool<BulletChildEffect> rearBulletEffectList;
  Pool<BulletChildEffect> trailEffectList;
  Pool<BulletChildEffect> lightningEffectList;
  Pool<BulletChildEffect> flameEffectList;
  Pool<BulletChildEffect> sonicBulletEffectList;
  Pool<BulletChildEffect> fireballEffectList;
  Pool<BulletChildEffect> lighningBallEffectList;
  Pool<BulletChildEffect> electricBallEffectList;
  Pool<BulletChildEffect> tinyBotEffectList;
  Pool<BulletChildEffect> plasmaBulletEffectList;
  Pool<BulletChildEffect> missileEffectList;
  Pool<BulletChildEffect> playerRocketTrailEffectList;

 private:
  void Init();
  void FillProjectilePools();
  void FillExplosionPools();
  void FillEffectPools();
};

inline GameSharedData& Pools() { return *GameSharedData::Instance; }

}  // namespace ww
