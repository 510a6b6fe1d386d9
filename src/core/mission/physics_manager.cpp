// The player's shots, and damage to everything at once.

#include "core/mission/physics_manager.h"

#include "core/globals.h"
#include "core/mission/game_shared_data.h"
#include "enemies/attacks/enemy_missile.h"
#include "enemies/enemy.h"
#include "player/bullet.h"
#include "player/player_controller.h"
#include "player/player_movement.h"
#include "player/weapons/player_missile.h"
#include "stage/explosions.h"

namespace ww {
namespace {

constexpr float kPushBackShare = 0.1f;
// A request must exceed this to start a sweep; one of exactly 5 is left standing in
// `globals.allDamage`.
constexpr float kLeastAllDamage = 5;
constexpr float kAllDamageEcho = 0.75f;
constexpr float kSweepDelay = 0.2f;
// Compared with a squared distance, so it stands for about 78.6 units.
constexpr float kSweepSightSquared = 6175.641f;
constexpr float kMissileContact = 50_pt;
constexpr float kLaserStep = 35_pt;
constexpr float kLaserDamageRate = 4;

// Two rays, one near each edge of a laser's beam.
struct Beam {
  Vec2 origin;
  Vec2 direction;
  // Offset from the middle line to either ray. The two rays lie twice this far apart.
  Vec2 side;
  int samples;

  // The distance of the first sample that is blocked, or `limit` if none before it is.
  template <class Blocks>
  float Reach(float limit, Blocks blocks) const {
    // Sample 0, the origin, is not tested, and neither is the last multiple of the step. A beam of
    // 360_pt has int(360 / 35) = 10 samples and is tested at samples 1 to 9, from 35_pt to 315_pt.
    for (int sample = 1; sample < samples; ++sample) {
      const float distance = static_cast<float>(sample) * kLaserStep;
      // Callers pass the nearest hit so far as `limit`, so a candidate that is no nearer gives
      // back `limit` unchanged and the search ends early.
      if (distance >= limit) break;
      const Vec2 middle = origin + direction * distance;
      if (blocks(middle + side) || blocks(middle - side)) return distance;
    }
    return limit;
  }
};

}  // namespace

// The order decides when a request for damage to all takes effect. One raised by a bullet hit is
// applied in the same frame by `ApplyAllDamage`; one raised by the steps after it is still pending
// at the end, where `DeferAllDamage` puts it on a timer.
void PhysicsManager::Update() {
  PlayerBulletsAgainstEnemies();
  PlayerBulletsAgainstMissiles();
  ApplyAllDamage();
  // A missile that has just hit an enemy uses up the frame, so the missile-to-missile check is
  // skipped then.
  if (!PlayerMissilesAgainstEnemies()) PlayerMissilesAgainstMissiles();
  ScheduleShift();
  FindNearestAliveEnemy();
  DeferAllDamage();
}

bool PhysicsManager::Damage(Enemy& enemy, float damage) {
  const bool dead = enemy.TakeHit(damage);
  if (dead) Kill(enemy);
  return dead;
}

void PhysicsManager::Kill(Enemy& enemy) {
  // The flag is set before `DestroyEnemy` runs, so a nested or delayed second call for the same
  // enemy finds it set and pays nothing.
  if (!std::exchange(enemy.isDestroyed, true)) DestroyEnemy(enemy);
}

void PhysicsManager::GatherTargets() {
  targetBounds.clear();
  // A null entry still gets a rectangle, because `targetBounds` must match the enemy list index
  // for index.
  for (const Enemy* enemy : Pools().enemyList) targetBounds.push_back(enemy ? enemy->HitBounds() : Rect{});
}

void PhysicsManager::PlayerBulletsAgainstEnemies() {
  if (Pools().playerBulletInUse.empty()) return;
  // A reference to the live list, not a copy, so that changes made by a hit show up in the
  // comparison below.
  const std::vector<Handle<Enemy>>& enemies = Pools().enemyList;
  GatherTargets();

  ForEachLive(Pools().playerBulletInUse, [&](Bullet& bullet) {
    const Vec2 point = bullet.Position();
    if (allowParticles && bullet.reactToWater && point.y < Globals::LOWERBOUNDARY) {
      Director().HitWater(point, kShotSplashForce);
      bullet.reactToWater = false;
    }
    // A flame burns on every frame, and frames go on in a pause.
    if (bullet.hasHit || (!bullet.isRemovable && DeltaTime() == 0)) return;

    for (size_t index = 0; index < targetBounds.size(); ++index) {
      // The stored rectangle is a first filter; `CheckCollision` then decides for the few enemies
      // that pass it.
      if (!targetBounds[index].Contains(point)) continue;
      Enemy* enemy = enemies[index];
      if (!enemy || !enemy->CheckCollision(point)) continue;

      HitWithBullet(*enemy, bullet);
      // Read before the removal, so that the decision to stop does not depend on what the removal
      // does to the bullet.
      const bool spent = bullet.isRemovable;
      if (spent) RemovePLayerBulletFromList(bullet);
      // A hit may move its target, and may add enemies or take any number off the list.
      if (enemies.size() == targetBounds.size() && enemies[index] == enemy && !enemy->isDestroyed) {
        // The list still has its size and this enemy its place, so only its own rectangle, which
        // the push may have moved, is renewed.
        targetBounds[index] = enemy->HitBounds();
      } else {
        // Otherwise the indexes may no longer agree, and the whole array is rebuilt.
        GatherTargets();
      }
      // A removable bullet ends at its first enemy; any other goes on and can hit several in one
      // frame.
      if (spent) return;
    }
  });
}

void PhysicsManager::HitWithBullet(Enemy& enemy, const Bullet& bullet) {
  if (enemy.allowPushBack) {
    // With a `pushBack` of 20 the enemy moves 20 * 0.1 = 2 units along the bullet's rotation, or 2
    // units the opposite way if the bullet is flipped. The push comes before the damage, since
    // `Damage` may destroy the enemy.
    const float push = bullet.pushBack * kPushBackShare * (bullet.isFlipped ? -1.0f : 1.0f);
    enemy.SetPosition(enemy.Position().xy() + Direction(bullet.object.Rotation()) * push);
  }
  Damage(enemy, bullet.damage);
}

// At most one contact a frame.
void PhysicsManager::PlayerBulletsAgainstMissiles() {
  for (Bullet* bullet : Pools().playerBulletInUse) {
    if (!bullet || bullet->hasHit) continue;
    for (EnemyMissile* missile : Pools().enemyMissilesInUse) {
      if (!missile || !missile->isCollidable) continue;
      const Vec3 gap = missile->Position() - bullet->Position();
      // Depth counts: the square of `gap.z` is added, so a bullet that overlaps a missile on
      // screen can still miss it.
      if (LengthSquared(gap) + Square(gap.z) >= missile->radiusSQ) continue;
      if (missile->hasHit) return;
      ShootDown(*missile);
      if (bullet->isRemovable) RemovePLayerBulletFromList(*bullet);
      // Leaving at once also protects the loops, since the calls above may change the lists being
      // walked.
      return;
    }
  }
}

void PhysicsManager::ShootDown(EnemyMissile& missile) {
  // A missile that is not destructible still stops what hit it: callers spend the bullet or
  // shorten the beam regardless.
  if (missile.hasHit || !missile.isDestructable) return;
  Explode(missile, ExplosionTypeAir2, 1.3f);
  Director().ShakeCamera(0.7f, 10);
}

void PhysicsManager::Explode(EnemyMissile& missile, ExplosionType type, float scale) {
  Pools().explosions->GenerateParticlesAt(type, missile.Position(), false, 1, scale, 0);
  missile.hasHit = true;
  missile.RemoveMissile();
}

void PhysicsManager::RemovePLayerBulletFromList(Bullet& bullet) {
  // Set for every bullet; one that is not removable stays in its list, and the bullet checks pass
  // over it from then on.
  bullet.hasHit = true;
  if (bullet.isRemovable) Pools().RemovePlayerBullet(bullet);
}

// At most one missile hits in a frame. True if one did.
bool PhysicsManager::PlayerMissilesAgainstEnemies() {
  for (PlayerMissile* missile : Pools().playerMissilesInUse) {
    if (!missile) continue;
    const Vec2 point = missile->Position();
    for (Enemy* enemy : Pools().enemyList) {
      if (!enemy || !enemy->CheckCollision(point)) continue;
      Damage(*enemy, missile->damage);
      RemovingMissile(*missile);
      // The lists may have changed during the hit, so the walk must not continue.
      return true;
    }
  }
  return false;
}

void PhysicsManager::PlayerMissilesAgainstMissiles() {
  for (PlayerMissile* ours : Pools().playerMissilesInUse) {
    for (EnemyMissile* theirs : Pools().enemyMissilesInUse) {
      if (!ours || !theirs || DistanceSquared(ours->Position(), theirs->Position()) >= Square(kMissileContact))
        continue;
      // It is only disarmed, and flies on until its own time is up.
      if (theirs->isDestructable) RemoveFrom(Pools().enemyMissilesInUse, *theirs);
      // `RemoveFrom` erases from the vector that the inner loop is walking, which invalidates its
      // iterator, so the method has to return here.
      return RemovingMissile(*ours);
    }
  }
}

void PhysicsManager::RemovingMissile(PlayerMissile& playerMissile) {
  Director().ShakeCamera(1, 1);
  Pools().explosions->GenerateParticlesAt(ExplosionTypeAir2, playerMissile.Position(), false, 1, 0.5f, 1.5f);
  playerMissile.ResetMissile();
}

void PhysicsManager::ApplyAllDamage() {
  if (globals.allDamage <= kLeastAllDamage) return;
  DoAllEnemyDamage(globals.allDamage);
  globals.allDamage = 0;
  // Usually of no damage: it clears the missiles launched meanwhile.
  After(*this, kAllDamageEcho, [this] { DoAllEnemyDamage(globals.allDamage); });
}

// For a request made by one of this frame's later hits.
void PhysicsManager::DeferAllDamage() {
  if (globals.allDamage <= kLeastAllDamage) return;
  // The exchange zeroes the request at once, so the next frame's `ApplyAllDamage` cannot use it
  // again. The amount travels in the lambda, whereas the echo above reads the global when its
  // timer runs.
  After(*this, kAllDamageEcho, [this, damage = std::exchange(globals.allDamage, 0)] { DoAllEnemyDamage(damage); });
}

void PhysicsManager::DoAllEnemyDamage(float damage) {
  ForEachLive(Pools().enemyMissilesInUse, [this](EnemyMissile& missile) {
    if (!missile.isDestructable) return;
    // The lambda holds a reference, so the missile object must outlive the delay.
    After(missile.schedulerId, kSweepDelay, [this, &missile] { RemoveMissileFromScene(missile); });
    Director().ShakeCamera(70_pt, 10);
  });
  ForEachLive(Pools().enemyList, [this, damage](Enemy& enemy) {
    // Damage lands now, but the death follows after the delay. If another hit kills the enemy in
    // between, `Kill` finds it already marked.
    if (enemy.TakeHit(damage)) After(enemy.schedulerId, kSweepDelay, [this, &enemy] { Kill(enemy); });
  });
}

void PhysicsManager::RemoveMissileFromScene(EnemyMissile& missile) {
  // Only the explosion depends on the distance to the plane; the end callback and the removal
  // happen at any range.
  if (DistanceSquared(Plane().Position(), missile.Position()) < kSweepSightSquared) {
    Pools().explosions->GenerateParticlesAt(missile.explosionType, missile.Position(), false, 1,
                                            missile.ExplosionScale(), 0);
  }
  // Taken from it, since its removal would run it a second time.
  if (const auto onEnd = std::exchange(missile.endFunc, {})) onEnd();
  missile.hasHit = true;
  missile.RemoveMissile();
}

void PhysicsManager::DamageInsideArea(Vec2 center, float area, float damage) {
  ForEachLive(Pools().enemyList, [&](Enemy& enemy) {
    if (Distance(enemy.Position(), center) <= area) Damage(enemy, damage);
  });
  // A copy, because `ShootDown` may take missiles off the live list during the loop.
  const std::vector<Handle<EnemyMissile>> missiles = Pools().enemyMissilesInUse;
  for (EnemyMissile* missile : missiles) {
    if (!missile || Distance(missile->Position(), center) > area) continue;
    if (missile->hasHit) return;
    ShootDown(*missile);
  }
}

float PhysicsManager::CheckLaserForEnemies(Vec3 laserOrigin, float laserLength, float laserHeight, float damage) {
  const float heading = Plane().playerMovement->playerDir;
  // The rays run a fifth of the height to each side of the middle: a height of 10 puts them 2
  // units out, 4 apart.
  const Beam beam{laserOrigin, Direction(heading), Direction(heading + 90) * (laserHeight / 5),
                  static_cast<int>(laserLength / kLaserStep)};
  // Shrinks with each nearer hit and is shared by both passes below.
  float length = laserLength;

  Enemy* target = nullptr;
  ForEachLive(Pools().enemyList, [&](Enemy& enemy) {
    const Rect bounds = enemy.HitBounds();
    const float reach =
        beam.Reach(length, [&](Vec2 point) { return bounds.Contains(point) && enemy.CheckCollision(point); });
    // `exchange` gives the old length, so only a strictly nearer enemy becomes the target. After a
    // hit at 140_pt, a second enemy at 140_pt leaves the first in place.
    if (std::exchange(length, reach) > reach) target = &enemy;
  });
  // Applied after the walk, when the nearest enemy is known. Damage 10 over a frame of 0.02 s
  // deals 0.02 * 10 * 4 = 0.8, and a frame of zero length deals none.
  if (target) Damage(*target, DeltaTime() * damage * kLaserDamageRate);

  EnemyMissile* blocker = nullptr;
  // Starts from the length the enemy pass left, so a missile behind the target is not reached.
  ForEachLive(Pools().enemyMissilesInUse, [&](EnemyMissile& missile) {
    if (!missile.isCollidable) return;
    const Vec2 centre = missile.Position();
    const float reach =
        beam.Reach(length, [&](Vec2 point) { return DistanceSquared(point, centre) < missile.radiusSQ; });
    if (std::exchange(length, reach) > reach) blocker = &missile;
  });
  if (blocker) ShootDown(*blocker);
  return length;
}

}  // namespace ww
