/*
 * Carries a pooled missile from launch to removal. Init shows it, RemoveMissile plays its end at
 * once, and ReturnToPool follows at the end of the frame to stop its timers and restore the shared
 * defaults. Subclasses add the movement and extend the reset.
 */
#include "enemies/attacks/enemy_missile.h"

#include "core/mission/game_shared_data.h"
#include "enemies/attacks/enemy_effects.h"
#include "enemies/end_of_frame.h"
#include "stage/explosions.h"

namespace ww {
namespace {
constexpr int kSortingOrder = 20;
constexpr Vec2 kNozzle{-0.5f, 0};
}  // namespace

void EnemyMissile::BuildSprite(Picture picture) {
  defaultSprite = picture;
  missileSprite = &object.Add<Sprite>(picture);
  missileSprite->SetSorting(SortingLayer::kEnemies, kSortingOrder);
  SetActive(false);
}

Object& EnemyMissile::AddBoost() { return AddThruster(object, kNozzle, 1).object; }

void EnemyMissile::Init() {
  scheduleUpdate = true;
  SetActive(true);
}

void EnemyMissile::RemoveAfterDuration() {
  createExplosion = false;
  After(schedulerId, duration, [this] { RemoveMissile(); });
}

float EnemyMissile::ExplosionScale() const { return explosionType == ExplosionTypeBuilding ? 0.5f : 1.3f; }

void EnemyMissile::RemoveMissile() {
  // Only the first call in a flight gets past this line: a second one in the same frame finds
  // removalPending set, and one after the return finds isInUse false.
  if (!isInUse || std::exchange(removalPending, true)) return;
  // The hit resolver may be walking the list of missiles in use.
  AtEndOfFrame(*this, [this] { ReturnToPool(); });
  if (createExplosion)
    Pools().explosions->GenerateParticlesAt(explosionType, Position(), false, 1, ExplosionScale(), 0);
  // The callback is moved out before it runs, so endFunc is already empty by then.
  if (endFunc && (createExplosion || (hasHit && runsEndFuncWhenHit))) std::exchange(endFunc, {})();
}

void EnemyMissile::ReturnToPool() {
  // Both are stopped first, so that a timer from this flight cannot act on the next one.
  tweenId.Kill();
  schedulerId.Kill();
  SetActive(false);
  RemoveFrom(Pools().enemyMissilesInUse, *this);
  ResetValues();
}

void EnemyMissile::ResetValues() {
  isInUse = hasHit = scheduleUpdate = removalPending = _doExplodeOnWater = runsEndFuncWhenHit = false;
  isCollidable = isDestructable = reactToWater = createExplosion = true;
  radiusSQ = kUsualRadiusSQ;
  duration = kUsualDuration;
  explosionType = ExplosionTypeAir2;
  endFunc = {};
  missileSprite->picture = defaultSprite;
  missileSprite->visible = true;
  object.SetScale(1);
  object.SetRotation(0);
}

}  // namespace ww
