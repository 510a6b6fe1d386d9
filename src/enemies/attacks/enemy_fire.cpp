/*
 * Turns the description of a shot into a live projectile borrowed from a pool. Bullets are set up
 * by `PlaceEnemyBullet` and sent off by `LaunchEnemyBullet`; missiles, bombs and mines come from
 * pools of their own and join one shared list of those in use. When a pool has nothing to give,
 * nothing is fired and the caller gets null.
 */
#include "enemies/attacks/enemy_fire.h"

#include "core/mission/game_manager.h"
#include "core/mission/game_shared_data.h"
#include "enemies/attacks/fireball.h"
#include "player/player_controller.h"
#include "stage/bullet_child_effect.h"

namespace ww {
namespace {
// Headings count from +x, while an unrotated bullet points up: a heading of 90 means a rotation of
// 0.
constexpr float kUp = 90;

// Moves a free missile into the shared list of those in use and places it, or returns null if
// there is none.
template <class Kind>
Kind* TakeMissile(Pool<Kind>& pool, Vec2 from) {
  Kind* missile = pool.TakeInto(Pools().enemyMissilesInUse);
  if (missile) missile->SetPosition(from);
  return missile;
}

/// What bombs and homing missiles have in common.
template <class Shot>
void Arm(EnemyMissile& missile, const Shot& shot) {
  missile.missileSprite->picture = shot.picture;
  missile.damage = shot.damage;
  missile.duration = shot.lifetime;
  missile.radiusSQ = shot.radiusSQ;
  missile.isDestructable = shot.isDestructable;
  missile._doExplodeOnWater = shot.explodesOnWater;
  // Comes after `duration` is set, as the call takes no time of its own.
  missile.RemoveAfterDuration();
}
}  // namespace

// Readies a bullet without sending it off, so a caller can hold it and launch it later. If no
// effect is free, the bullet is still returned, only without one.
Bullet* PlaceEnemyBullet(const EnemyShot& shot) {
  Bullet* bullet = Pools().TakeEnemyBullet();
  if (!bullet) return nullptr;
  bullet->damage = shot.damage;
  bullet->pushBack = shot.pushBack;
  bullet->bulletType = shot.impact;
  bullet->SetRadiusEffectSquared(shot.radius);
  bullet->SetSpriteFrame(shot.picture);
  bullet->SetPosition(shot.from);
  bullet->object.SetRotation(shot.heading - kUp);
  bullet->object.SetScale(shot.scale);
  bullet->InitializeBullet(shot.onEnd);
  if (shot.effect) AttachEffect(bullet, *shot.effect);
  return bullet;
}

void LaunchEnemyBullet(Bullet& bullet, const EnemyShot& shot) {
  // Set again because the shot may have been given a new heading since the bullet was placed.
  bullet.object.SetRotation(shot.heading - kUp);
  bullet.PlayBulletAnim(shot.seconds, Direction(shot.heading) * shot.range, shot.shrinks, shot.onEnd, {}, shot.ease);
}

Bullet* FireEnemyBullet(const EnemyShot& shot) {
  Bullet* bullet = PlaceEnemyBullet(shot);
  if (bullet) LaunchEnemyBullet(*bullet, shot);
  return bullet;
}

// Takes the shot by value, so turning its heading leaves the caller's copy alone. Three shots from
// 75 with a step of 15 go to 75, 90 and 105. The fan ends early when the bullets run out.
void FireEnemyFan(EnemyShot shot, int count, float step) {
  for (int fired = 0; fired < count && FireEnemyBullet(shot); ++fired) shot.heading += step;
}

BulletChildEffect* AttachEffect(ObjectRef projectile, Pool<BulletChildEffect>& pool) {
  // Without a projectile no effect is looked for.
  BulletChildEffect* effect = projectile.Get() ? pool.FindFree() : nullptr;
  if (effect) effect->SetChildOf(projectile);
  return effect;
}

Fireball* DressAsFireball(Bullet* bullet, FireColor color, bool drifts) {
  const BulletChildEffect* effect = AttachEffect(bullet, Pools().fireballEffectList);
  // Null here means only that no flames were free; the bullet itself is unchanged.
  if (!effect) return nullptr;
  // Effects in this pool must have a `Fireball` beneath them, since the result is used at once.
  Fireball* fireball = effect->object.GetInChildren<Fireball>();
  if (color == FireColor::kRed) {
    fireball->SetRedFireBallTrail(*bullet, 0, "fireball", drifts);
  } else {
    fireball->SetBlueFireBallTrail(*bullet, 0, "blueFlame", drifts);
  }
  return fireball;
}

HomingMissile* LaunchHomingMissile(const HomingShot& shot) {
  HomingMissile* missile = TakeMissile(Pools().enemyHomingMissilePool, shot.from);
  if (!missile) return nullptr;
  missile->object.SetRotation(shot.heading);
  missile->object.SetScale(shot.scale);
  missile->CreateWithHomingDuration(shot.homingSeconds);
  missile->SetSpeed(shot.speed);
  missile->homingMultiplier = shot.homingMultiplier;
  Arm(*missile, shot);
  missile->ResetBoostPosition();
  if (shot.smokes) missile->EnableTrail();
  return missile;
}

Bomb* DropBomb(const BombDrop& drop) {
  Bomb* bomb = TakeMissile(Pools().enemyBombPool, drop.from);
  if (!bomb) return nullptr;
  // Must come before the lines below: it sets the drift to 0 and the damage to 10, which would
  // overwrite the values of the drop.
  bomb->Init();
  bomb->horizontalVelocity = drop.drift;
  // The sign of the x scale tells the bomb which way it faces when it tips. A drift of -0.02 at
  // scale 1.5 gives -1.5 by 1.5, facing left.
  bomb->object.SetScale({drop.drift < 0 ? -drop.scale : drop.scale, drop.scale});
  Arm(*bomb, drop);
  return bomb;
}

Mine* LayMine(const MineDrop& drop) {
  Mine* mine = TakeMissile(Pools().enemyMinePool, drop.from);
  if (!mine) return nullptr;
  mine->Init();
  // Without a damage in the drop, the mine keeps the value it has after `Init`.
  mine->damage = drop.damage.value_or(mine->damage);
  mine->verticalAcceleration = drop.verticalAcceleration;
  // Without a lifetime, no removal is timed here.
  if (drop.lifetime) {
    mine->duration = *drop.lifetime;
    mine->RemoveAfterDuration();
  }
  return mine;
}

WaterMissile* LaunchWaterMissile(const TorpedoToss& toss) {
  WaterMissile* missile = TakeMissile(Pools().enemyWaterMissilePool, toss.from);
  if (!missile) return nullptr;
  missile->object.SetRotation(toss.heading);
  missile->Init();
  missile->horizontalVelocity = toss.drift;
  missile->damage = toss.damage;
  missile->PlayRotateAnim(kUp, WaterMissile::kSleepSeconds);
  return missile;
}

bool BurnPlayer(float damage, bool playHitSound) {
  // No time passes in a frame with a step of 0, so a caller that burns every frame does no damage
  // then. The result tells whether the hit was dealt.
  if (DeltaTime() == 0 || !Plane().canHit) return false;
  Plane().GotHit(damage, playHitSound);
  return true;
}

}  // namespace ww
