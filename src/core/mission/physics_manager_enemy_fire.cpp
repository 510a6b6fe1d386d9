// The checks that run on one frame in five, and the aim point.

#include "core/globals.h"
#include "core/mission/game_shared_data.h"
#include "core/mission/physics_manager.h"
#include "enemies/attacks/enemy_missile.h"
#include "enemies/enemy.h"
#include "player/bullet.h"
#include "player/player_controller.h"

namespace ww {
namespace {

// Frame 0 of the cycle handles enemy fire and pickups, frame 1 the aim of a plane that is not
// flying; the other three do nothing here.
constexpr int kCycleFrames = 5;
constexpr float kGroundedAimRange = 4000_pt;
// Already squared, about 14.1 units, unlike the range above, which is squared at its use.
constexpr float kAimRangeSquared = 200;

// Keeps the last aim point when no enemy within range qualifies.
template <class Qualifies>
void AimAtNearest(float rangeSquared, Qualifies qualifies) {
  const Vec2 plane = Plane().Position();
  ForEachLive(Pools().enemyList, [&](const Enemy& enemy) {
    const float distanceSquared = DistanceSquared(plane, enemy.Position());
    // The limit doubles as the best distance so far. With squared distances 150, 90 and 120 and a
    // limit of 200, it falls to 150 and then 90, and the third enemy is rejected. A tie keeps the
    // earlier one.
    if (distanceSquared >= rangeSquared || !qualifies(enemy)) return;
    rangeSquared = distanceSquared;
    globals.nearestAliveEnemy = enemy.Position();
  });
}

}  // namespace

void PhysicsManager::ScheduleShift() {
  if (scheduleShift == 0) {
    EnemyUpdate();
    // Outside the mission check in `EnemyUpdate`, so pickups can still be collected once the
    // mission is decided.
    PlayerCollisionCollectorUpdate();
  } else if (scheduleShift == 1) {
    HeadOnCollision();
  }
  scheduleShift = (scheduleShift + 1) % kCycleFrames;
}

void PhysicsManager::EnemyUpdate() {
  if (globals.isMissionFailed || globals.isMissionComplete) return;
  EnemyBulletsAgainstPlane();
  EnemyMissilesAgainstPlane();
}

void PhysicsManager::EnemyBulletsAgainstPlane() {
  PlayerController& plane = Plane();
  ForEachLive(Pools().enemyBulletInUse, [&](Bullet& bullet) {
    const Vec2 toPlane = plane.Position() - bullet.Position();
    // `canHit` is read afresh for each bullet, since an earlier hit in the same pass may have
    // changed it.
    if (bullet.hasHit || !plane.canHit || LengthSquared(toPlane) >= bullet.radiusEffectSquared) return;
    // Damage and push are copied first, because `HasHit` may end the bullet's use.
    const float damage = bullet.damage;
    const float pushBack = bullet.pushBack;
    bullet.HasHit();
    // A piercing bullet ignores `HasHit`, but it too may hurt only once.
    if (bullet.isInUse) bullet.hasHit = true;

    plane.GotHit(damage);
    // `toPlane` runs from bullet to plane, so the knockback drives the plane away from the shot.
    if (pushBack > 0) plane.Knockback(WrapDegrees(Heading(toPlane)), pushBack, 0);
    Director().ShakeCamera(0.3f, 3);
    if (bullet.isInUse) Pools().RemoveEnemyBulletFromScene(bullet);
  });
}

// At most one missile ends in a cycle.
void PhysicsManager::EnemyMissilesAgainstPlane() {
  PlayerController& plane = Plane();
  for (EnemyMissile* missile : Pools().enemyMissilesInUse) {
    if (!missile) continue;
    if (missile->hasHit) return;

    if (missile->Position().y < Globals::LOWERBOUNDARY) {
      // The exchange allows one splash per missile. One that does not explode on water goes on to
      // the plane check.
      if (std::exchange(missile->reactToWater, false)) Director().HitWater(missile->Position(), kShotSplashForce);
      // The absolute value keeps the explosion's scale positive for a mirrored missile: -3 gives
      // 1.5.
      if (missile->_doExplodeOnWater)
        return Explode(*missile, ExplosionTypeBuilding, std::abs(missile->object.Scale().x) / 2);
    }
    if (missile->isCollidable && plane.canHit &&
        DistanceSquared(plane.Position(), missile->Position()) < missile->radiusSQ) {
      Director().ShakeCamera(0.8f, 12);
      plane.GotHit(missile->damage);
      // Returning here keeps the loop from going on over a list that the removal may have changed.
      return Explode(*missile, missile->explosionType, 1);
    }
  }
}

void PhysicsManager::HeadOnCollision() {
  if (Plane().IsFlying()) return;
  AimAtNearest(Square(kGroundedAimRange), [](const Enemy& enemy) {
    return enemy.isDestructable && enemy.enemySprite && enemy.enemySprite->IsInView();
  });
}

void PhysicsManager::FindNearestAliveEnemy() {
  // Runs on every frame after `ScheduleShift`, so an enemy this close replaces the aim point that
  // `HeadOnCollision` chose in the same frame.
  AimAtNearest(kAimRangeSquared, [](const Enemy&) { return true; });
}

}  // namespace ww
