/*
 * Moves and arms a henchman in one of two ways, chosen afresh by each Tick: with a node he drifts
 * to a place beside it, without one he guards a wall. CycleShoot's timer starts the shoot
 * animation, whose events fire the bullets through Shoot, and the idleStart event gives him back
 * his movement. His type decides the wall, the skin and the event sent on his death.
 */
#include "bosses/tomas/tomas_minnion.h"

#include "core/audio_manager.h"
#include "core/events.h"
#include "core/globals.h"
#include "core/observer.h"
#include "enemies/attacks/enemy_effects.h"
#include "enemies/attacks/enemy_fire.h"
#include "enemies/health_bar.h"
#include "enemies/steering.h"

namespace ww {
namespace {
constexpr Vec2 kOrbitCentre{50_pt, -10_pt};
constexpr float kOrbitRadius = 150_pt;
// Shares of the remaining way, a second.
constexpr float kOrbitRate = 2.2f;
constexpr float kClimbRate = 2.5f;
constexpr float kHalfCycleSeconds = 2.5f;
constexpr float kNoPostSquared = 1e-10f;
constexpr int kSortingOrder = 3;
}  // namespace

TomasMinnion& TomasMinnion::Create() {
  Assembly assembly;
  TomasMinnion& minion = NewObject("TomasMinnion").Add<TomasMinnion>();
  minion.BuildBody(
      {.rig = "tomas_minion", .animation = "idle", .healthBarAt = Vec2{0, 1.3f}, .sortingOrder = kSortingOrder});
  minion.UseHitShape("box", HitTest::kBounds);
  minion.jetPackLayer = &NewObject("JetPack", minion);
  Skeleton& jet = AddThruster(minion.jetPackLayer, {0.48f, -0.4f}, 0.9f);
  jet.object.SetLocalRotation(90);
  jet.sortingOrder = kSortingOrder - 1;
  return minion;
}

void TomasMinnion::SetUp() {
  stats = {.speed = 2, .xp = 50, .bulletDamage = 20, .missileDamage = 4, .coinAwarded = 10, .turnSpeed = 2};
  stats.SetFullHealth(2000);
  SetPosition(PlayerPosition() + Vec2{1400_pt, 50_pt});
  enemySprite->SetMix("idle", "shoot", 0.2f);
  enemySprite->SetMix("shoot", "idle", 0.2f);
  OnAnimationEvent("shoot", [this] { Shoot(); });
  OnAnimationEvent("idleStart", [this] { allowMovement = true; });
  scheduleUpdate = true;
}

void TomasMinnion::SetMinionType(MinionType minionType) {
  type = minionType;
  enemySprite->SetSkin(type == MinionType::TURBO ? "turbo" : "sparky");
}

void TomasMinnion::CreateHealthbars() { healthBar->SetActive(false); }

void TomasMinnion::Tick() {
  if (nodeToFollow) {
    HoverByNode();
  } else {
    HoldWall();
  }
  const float mirror = Position().x > PlayerPosition().x ? 1.0f : -1.0f;
  enemySprite->FindBone("root").SetScaleX(mirror);
  jetPackLayer->SetScaleX(mirror);
}

void TomasMinnion::HoverByNode() {
  // With the node level, the default offset of 90 gives Direction(0), a place 200 pt right of the
  // node and 10 below it; an offset of 120 gives about 180 right and 65 above.
  const Vec2 outwards = Direction(angleOffset - nodeToFollow->Rotation() - 90);
  const Vec2 place = nodeToFollow->Position().xy() + kOrbitCentre + outwards * kOrbitRadius;
  SetPosition(Lerp(Position().xy(), place, kOrbitRate * DeltaTime()));
}

void TomasMinnion::HoldWall() {
  const Vec2 post{type == MinionType::SPARKY ? globals.RIGHTBOUNDARY : globals.LEFTBOUNDARY, PlayerPosition().y};
  // A post at the very origin is taken for none: he holds still.
  if (LengthSquared(post) < kNoPostSquared) return;
  // During a volley his height is frozen, so his shots stay on one level, but he still drifts to
  // his wall.
  const Vec2 rates{1, allowMovement ? kClimbRate : 0};
  object.Translate((post - Position().xy()) * rates * DeltaTime());
  // The jets go out only while he has 100 pt or more to drop; during a volley they stay as they
  // were.
  if (allowMovement) jetPackLayer->SetActive(Position().y < post.y + 100_pt);
}

void TomasMinnion::CycleShoot() {
  // The sequence runs forwards and back, so the first volley comes after 2.5 seconds and the next
  // ones five seconds apart.
  Sequence(schedulerId).Wait(kHalfCycleSeconds).Call([this] { StartVolley(); }).Yoyo();
}

void TomasMinnion::StartVolley() {
  // Stays false until the idleStart event: a rig without that event would pin him at this height.
  allowMovement = false;
  enemySprite->Play("shoot");
  for (std::string_view next : {"shoot", "shoot", "idle"}) enemySprite->Queue(next, kLoop);
}

void TomasMinnion::Shoot() {
  const Bone muzzle = enemySprite->FindBone("fire");
  const Bullet* bullet = FireEnemyBullet({.from = muzzle.WorldPosition(),
                                          .heading = muzzle.WorldHeading(),
                                          .range = 4000_pt,
                                          .seconds = 2,
                                          .damage = stats.bulletDamage,
                                          .picture = "enemy_shots/dartGreen"});
  // The sound goes with every other bullet, and the counter moves only when there was a bullet to
  // fire.
  if (bullet && soundCounter++ % 2 == 0) PlaySound(AudioType::Enemy, "spikyShoot");
}

bool TomasMinnion::CheckCollision(Vec2 point) { return isCheckCollision && !isDead && Enemy::CheckCollision(point); }

void TomasMinnion::Destroy() {
  Observer::DispatchCustomEvent(type == MinionType::SPARKY ? events::kSparkyDead : events::kTurboDead);
  isDead = true;
  // Stops the volley timers, so that none starts after his death.
  schedulerId.Kill();
  Enemy::Destroy();
}

}  // namespace ww
