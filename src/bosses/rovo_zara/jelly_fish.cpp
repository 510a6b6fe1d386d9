/*
 * Places a homing jellyfish on a half circle above the floor, steers it at the plane on each tick
 * and, on contact, swaps its sprite for a fading blast and hurts the plane. Contact only lights a
 * half-second fuse: the bullets come from Destroy, which the fuse calls when it runs out and a
 * shot may bring about sooner. tweenId holds the fuse, and clearing scheduleUpdate ends both the
 * steering and the test for contact.
 */
#include "bosses/rovo_zara/jelly_fish.h"

#include "core/audio_manager.h"
#include "core/globals.h"
#include "core/mission/game_shared_data.h"
#include "enemies/attacks/enemy_fire.h"
#include "enemies/steering.h"
#include "player/player_controller.h"

namespace ww {
namespace {
/// Of the half circle, round a point on the floor, on which it appears.
constexpr float kEntryRadius = 1800_pt;
constexpr int kSortingOrder = 8;
constexpr float kFuseSeconds = 0.5f;
constexpr int kBurstBullets = 6;
constexpr int kRingsPerBullet = 2;
constexpr float kRingedBulletAlpha = 0.1f;
}  // namespace

JellyFish& JellyFish::Create() {
  Assembly assembly;
  JellyFish& jelly = NewObject("JellyFish").Add<JellyFish>();
  jelly.BuildBody({.rig = "jelly_fish", .healthBarAt = Vec2{0, 1.3f}, .sortingOrder = kSortingOrder});
  jelly.blast = &jelly.object.AddChild<Sprite>("Blast", "rovo_zara_shots/blast");
  jelly.blast->SetSorting(SortingLayer::kEnemies, kSortingOrder);
  jelly.blast->SetActive(false);
  return jelly;
}

void JellyFish::SetUp() {
  SetStats({.health = 650, .speed = 5.5f, .xp = 50, .bulletDamage = 150, .missileDamage = 4, .turnSpeed = 2});
  allowLessFrames = false;
  SetPosition(Vec2{Position().x, Globals::LOWERBOUNDARY} + Direction(180 * RandomValue()) * kEntryRadius);
  enemySprite->Play("idle2", kLoop);
  scheduleUpdate = true;
}

void JellyFish::Tick() {
  if (!scheduleUpdate) return;
  // The distance is left squared, so contact begins at about 1.58 units, the root of 2.5. Detonate
  // clears scheduleUpdate, so it cannot run again on a later tick, though this tick still finishes
  // its move.
  if (player->canHit && DistanceSquared(Position(), PlayerPosition()) < detonationDistance) Detonate();
  const float heading = AimAtPlayer(Position());
  enemySprite->object.SetRotation(heading - 90);
  object.Translate(Direction(heading) * (stats.speed * kUnitsPerSpeed * DeltaTime()));
}

void JellyFish::Detonate() {
  scheduleUpdate = false;
  enemySprite->visible = false;
  Explode(ExplosionTypeAir2, Position(), 2.5f, 1, 100_pt);

  // The blast looks after itself, for the jellyfish may be shot before it has faded.
  blast->object.SetParent(nullptr);
  blast->SetActive(true);
  ScaleTo(blast, 2.5f, 0.2f).Play();
  FadeTo(blast, 0, 0.3f).Play().Call([&spent = blast->object] { spent.Destroy(); });

  After(tweenId, kFuseSeconds, [this] { Destroy(); });
  player->GotHit(stats.bulletDamage, true);
}

void JellyFish::Destroy() {
  // Drops a fuse that is still burning, so that a jellyfish shot after contact is not destroyed,
  // and does not burst, a second time.
  tweenId.Kill();
  Burst();
  PlaySoundAt("zadavaRezBullet2", Position());
  Enemy::Destroy();
}

void JellyFish::Burst() const {
  const float first = 360 * RandomValue();
  for (int index = 0; index < kBurstBullets; ++index) {
    // Six bullets stand 60 degrees apart: a first heading of 20 gives 20, 80, 140, 200, 260 and
    // 320.
    Bullet* bullet = FireEnemyBullet({.from = Position(),
                                      .heading = first + 360.0f / kBurstBullets * static_cast<float>(index),
                                      .range = 5000_pt,
                                      .seconds = 8,
                                      .damage = 30,
                                      .radius = 100_pt,
                                      .impact = BulletType::EnemyBulletBlueExplosion,
                                      .pushBack = 0.3f});
    for (int ring = 0; ring < kRingsPerBullet; ++ring) {
      // The bullet's own picture fades only when a ring has been attached; without one it must
      // stay visible.
      if (AttachEffect(bullet, Pools().sonicBulletEffectList)) bullet->spriteRenderer->color.a = kRingedBulletAlpha;
    }
  }
}

}  // namespace ww
