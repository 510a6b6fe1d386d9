#pragma once

#include <optional>

#include "core/mission/pool.h"
#include "enemies/attacks/bomb.h"
#include "enemies/attacks/homing_missile.h"
#include "enemies/attacks/mine.h"
#include "enemies/attacks/water_missile.h"
#include "player/bullet.h"

// The weapons of every enemy, tower and boss. Each borrows from its pool, sets everything that the last user may have
// changed, and gives what it launched for further touches, or null when the pool is empty and the shot is dropped.
//
// Headings are degrees anticlockwise from +x, and the art is turned to match. The pictures are on the sheet
// assets/enemies/enemy_shots.svg: bullets are drawn pointing up, missiles pointing right.
namespace ww {

class BulletChildEffect;
class Fireball;

struct EnemyShot {
  Vec2 from;
  float heading = 0;
  float range = 0;
  float seconds = 1;
  float damage = 0;
  /// How near to the plane's middle it must come.
  float radius = 1;
  /// None, for a bullet that is seen only through its effect.
  Picture picture = "enemy_shots/orb";
  float scale = 1;
  /// Chooses the effect that is shown where it ends.
  BulletType impact = BulletType::FrontMachineGun;
  /// The pool of an effect that rides on it, such as `&Pools().trailEffectList`.
  Pool<BulletChildEffect>* effect = nullptr;
  float pushBack = 0;
  Easing ease = kLinear;
  /// At the end of its range it shrinks away instead of bursting.
  bool shrinks = false;
  /// Called as it returns to its pool, for whatever reason and where it then is. It may outlive the shooter.
  Bullet::Action onEnd = {};
};

Bullet* FireEnemyBullet(const EnemyShot& shot);
/// `count` bullets, the first on the shot's heading and each next `step` degrees on: a fan, or a ring.
void FireEnemyFan(EnemyShot shot, int count, float step);
/// A bullet that is shown and can hit, but hangs at `from` until its shooter moves it, launches it or ends it.
Bullet* PlaceEnemyBullet(const EnemyShot& shot);
/// Sends a placed bullet on the shot's course, from wherever it now is.
void LaunchEnemyBullet(Bullet& bullet, const EnemyShot& shot);

/// Hangs a free effect of that pool on a projectile until it ends.
BulletChildEffect* AttachEffect(ObjectRef projectile, Pool<BulletChildEffect>& pool);

enum class FireColor { kRed, kBlue };
/// Wraps a bullet in flames, 1.4 wide at its scale 1. Does nothing to null. With `drifts`, see `Fireball`.
Fireball* DressAsFireball(Bullet* bullet, FireColor color, bool drifts = false);

struct HomingShot {
  Vec2 from;
  float heading = 0;
  float damage = 0;
  float speed = HomingMissile::kUsualSpeed;
  float homingMultiplier = 1;
  float homingSeconds = HomingMissile::kUsualHomingDuration;
  float lifetime = EnemyMissile::kUsualDuration;
  float radiusSQ = EnemyMissile::kUsualRadiusSQ;
  Picture picture = "enemy_shots/rocket";
  float scale = 1;
  bool smokes = false;
  bool isDestructable = true;
  bool explodesOnWater = false;
};
HomingMissile* LaunchHomingMissile(const HomingShot& shot);

struct BombDrop {
  Vec2 from;
  float damage = 0;
  /// World units per physics step. It faces the way it drifts.
  float drift = 0;
  float lifetime = EnemyMissile::kUsualDuration;
  float radiusSQ = EnemyMissile::kUsualRadiusSQ;
  Picture picture = "enemy_shots/bomb";
  float scale = 1;
  bool isDestructable = true;
  bool explodesOnWater = false;
};
Bomb* DropBomb(const BombDrop& drop);

struct MineDrop {
  Vec2 from;
  /// A quarter of the plane's full health, unless given.
  std::optional<float> damage = {};
  /// For good, unless given.
  std::optional<float> lifetime = {};
  float verticalAcceleration = Mine::kUsualAcceleration;
};
Mine* LayMine(const MineDrop& drop);

struct TorpedoToss {
  Vec2 from;
  /// Where its nose points at first; it comes round to point up by the time it wakes.
  float heading = 0;
  /// Points per frame.
  float drift = 0;
  float damage = 10;
};
WaterMissile* LaunchWaterMissile(const TorpedoToss& toss);

/// One frame's damage of a beam, a blade or a flame. False if the plane cannot be hit now, or the game is paused.
bool BurnPlayer(float damage, bool playHitSound = false);

}  // namespace ww
