#pragma once

#include <vector>

#include "core/mission/game_manager.h"
#include "engine/engine.h"
#include "stage/explosion_type.h"

namespace ww {

class Bullet;
class EnemyMissile;
class Heart;
class PlayerMissile;

/// The hit resolver, reached as `Hits()`. It decides every hit of a mission, pays for kills and collects pickups.
class PhysicsManager : public Component {
 public:
  /// Hits the enemy, and pays for the kill if that is one and nobody has yet. True when the enemy is dead.
  bool Damage(Enemy& enemy, float damage);
  /// Marks a dead enemy as destroyed and calls `DestroyEnemy`, unless it is marked already.
  void Kill(Enemy& enemy);
  /// Experience, drops, explosion and score for a kill, then the enemy's own death. Set `isDestroyed` first.
  void DestroyEnemy(Enemy& enemy);

  /// Hits every enemy and clears the sky of missiles. `globals.allDamage` asks for it.
  void DoAllEnemyDamage(float damage);
  void DamageInsideArea(Vec2 center, float area, float damage);
  /// Burns the nearest enemy on a beam along the plane's heading, and gives the length at which the beam ends.
  float CheckLaserForEnemies(Vec3 laserOrigin, float laserLength, float laserHeight, float damage);

  void RemoveMissileFromScene(EnemyMissile& missile);
  void RemovingMissile(PlayerMissile& playerMissile);
  void RemovePLayerBulletFromList(Bullet& bullet);

  void SpawnCoinsOnDestroy(bool isOrb, const Enemy& enemy);
  void SpawnHeartOnDestroy(const Enemy& enemy);
  /// Collects the pickups within the plane's reach.
  void PlayerCollisionCollectorUpdate();

  /// One step's work; the engine calls it.
  void Update() override;

  bool allowParticles = true;  ///< The player's bullets splash in the water.
  std::vector<Handle<Heart>> heartsInScene;

 private:
  static constexpr float kShotSplashForce = 0.03f;

  void PlayerBulletsAgainstEnemies();
  void PlayerBulletsAgainstMissiles();
  bool PlayerMissilesAgainstEnemies();
  void PlayerMissilesAgainstMissiles();
  void ApplyAllDamage();
  void DeferAllDamage();
  void ShootDown(EnemyMissile& missile);
  static void Explode(EnemyMissile& missile, ExplosionType type, float scale);
  void HitWithBullet(Enemy& enemy, const Bullet& bullet);
  void GatherTargets();

  void ScheduleShift();
  void EnemyUpdate();
  void EnemyBulletsAgainstPlane();
  void EnemyMissilesAgainstPlane();
  void HeadOnCollision();
  void FindNearestAliveEnemy();

  void DropRewards(const Enemy& enemy);
  void CountKill();
  void CollectCoins();
  void CollectHearts();

  std::vector<Rect> targetBounds;  ///< For each entry of the enemy list, where a shot could hit it.
  int scheduleShift = 0;           ///< The place in the cycle of five frames over which the slower checks are spread.
};

inline PhysicsManager& Hits() { return *Director().physicsManager; }

}  // namespace ww
