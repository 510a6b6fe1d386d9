/*
 * Turns a dead plane into a falling wreck that can still be shot. InitFallEnemy copies the plane's
 * pose, place and speed, then sets scheduleUpdate, which lets Tick move it. Tick bends the path
 * down until the wreck passes the lower boundary, where Crash sets off the explosion, throws
 * debris and asks for removal.
 */
#include "enemies/enemy_fall.h"

#include "core/data/plist.h"
#include "core/globals.h"
#include "core/mission/game_shared_data.h"
#include "enemies/attacks/enemy_effects.h"
#include "enemies/steering.h"
#include "stage/gibs.h"

namespace ww {
namespace {
constexpr int kBossPlaneType = 3;
constexpr int kBossWreckType = 6;
constexpr float kBossWreckSpeed = 5;
/// Points per frame, each second.
constexpr float kGravity = 3;
constexpr float kDragPerFrame = 0.99999f;
constexpr float kNoseDownSeconds = 4;
constexpr int kDebrisPieces = 3;
constexpr int kDebrisTrail = 400;
constexpr float kDebrisForce = 5;
}  // namespace

EnemyFall& EnemyFall::Create() {
  Assembly assembly;
  EnemyFall& wreck = NewObject("EnemyFall").Add<EnemyFall>();
  wreck.BuildBody({.rig = "enemy_plane", .animation = "wrecked", .healthBarAt = Vec2{0, -75_pt}});
  AddFlame(wreck.object, {0, 0.3f}, 0.55f);
  AddSmoke(wreck.object, 0.7f);
  return wreck;
}

void EnemyFall::InitFallEnemy(const Enemy& plane, int type) {
  SetStats({.health = plane.stats.maxHealth, .missileDamage = 150});
  // Marked before Init lists it, so that it is never counted against the queue's room.
  isAFillerEnemy();
  enemyCollisionRadius = plane.enemyCollisionRadius;
  explosionType = ExplosionTypeEnemyFall;
  _allowKillPoint = false;
  Init();

  const bool wasBoss = type == kBossPlaneType && plane.isBoss;
  const Object& pose = plane.enemySprite->object;
  enemySprite->SetSkin(Numbered("enemyPlaneLevel", wasBoss ? kBossWreckType : type));
  enemySprite->timeScale = 0.5f;
  enemySprite->object.SetRotation(pose.Rotation());
  enemySprite->object.SetScale(pose.Scale());
  SetPosition(plane.Position());

  // The heading comes from the skeleton, since the root does not turn. A boss wreck flies at a
  // fixed 5, whatever speed the plane had.
  velocity = Direction(pose.Rotation()) * (wasBoss ? kBossWreckSpeed : plane.stats.speed);
  scheduleUpdate = true;
  RotateLocalTo(enemySprite, -90, kNoseDownSeconds).Play(tweenId);
}

// Leaves out RevealHealthBar, so hits do not bring up the bar that Init has hidden.
bool EnemyFall::TakeHit(float damage) {
  LoseHealth(damage);
  return stats.health < 0;
}

void EnemyFall::Tick() {
  if (!scheduleUpdate) return;
  object.Translate(velocity * (kPointsPerFrame * DeltaTime()));
  // The drag is slight, about 0.06% over 60 frames, so the fall comes almost wholly from gravity:
  // a level wreck sinks at 6 points per frame after 2 seconds.
  velocity.x *= kDragPerFrame;
  velocity.y -= kGravity * DeltaTime();
  if (Position().y < Globals::LOWERBOUNDARY) Crash();
}

void EnemyFall::Crash() {
  scheduleUpdate = false;
  Explode(IsArenaGame() ? ExplosionTypeBuildingMission : ExplosionTypeBuilding, Position(), 0.5f);
  for (int piece = 0; piece < kDebrisPieces; ++piece) {
    Gibs* debris = Pools().debrisList.Take();
    // The pool may have run out, and then the crash goes ahead with fewer pieces or none.
    if (!debris) break;
    debris->CreateWithData(kDebrisTrail, kDebrisForce, true, false);
    debris->SetPosition(Position());
  }
  Destroy();
}

}  // namespace ww
