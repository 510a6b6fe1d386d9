/*
 * Runs a patrolling bomber from entry to removal, either as a common enemy or as a boss. `SetUp`
 * starts its bomb loop on `schedulerId`, and `CreateAsBoss` lets `Init` finish before `Boss`
 * overwrites the stats, size, place and loops. `Tick` moves it along its patrol and adjusts
 * `stats.speed`, which `Shoot` reads in turn to give a bomb its sideways drift.
 */
#include "enemies/flyers/bomber_kitty.h"

#include "core/audio_manager.h"
#include "core/data/game_data.h"
#include "core/globals.h"
#include "enemies/attacks/enemy_fire.h"
#include "enemies/health_bar.h"

namespace ww {
namespace {
constexpr float kScale = 0.26f;
constexpr float kBombPeriod = 2;
constexpr float kCatchUpDistance = 1500_pt;
constexpr float kBombDriftPerSpeed = 1.0f / 500;

constexpr int kBossRecord = 2;
constexpr float kBossScale = 0.35f;
constexpr float kBossFirstBomb = 0.35f;
constexpr float kBossBombPeriod = 1.5f;
constexpr float kBossMoodSeconds = 4;
}  // namespace

BomberKitty& BomberKitty::Create() {
  Assembly assembly;
  BomberKitty& bomber = NewObject("BomberKitty").Add<BomberKitty>();
  bomber.BuildBody({.rig = "bomber_kitty", .animation = "flyingEnemy1", .scale = kScale, .healthBarAt = Vec2{0, 1.3f}});
  bomber.enemyCollisionRadius = 1.5f;
  bomber.allowStack = false;
  return bomber;
}

void BomberKitty::SetUp() {
  const float health = 50 * static_cast<float>(Save().TrainingLevel);
  SetStats({.health = health,
            .speed = RandomRange(4.5f, 5.5f),
            .xp = health,
            .bulletDamage = 300,
            .missileDamage = 300,
            .bulletSpeed = 7,
            .coinAwarded = 8,
            .turnSpeed = RandomRange(0.5f, 1.5f)});
  originalSpeed = stats.speed;
  // It starts 1600 points behind the plane, past `kCatchUpDistance`, so it comes in accelerating.
  // The boss starts at 1400, within that distance, and enters at cruising speed.
  SetPosition({PlayerPosition().x - 1600_pt, RandomRange(700_pt, 1200_pt)});
  scheduleUpdate = true;
  AddEdgeMarker();
  Every(schedulerId, 0, kBombPeriod, [this] { Shoot(); });
}

void BomberKitty::CreateAsBoss() {
  Init();
  Boss();
  PlaySound(AudioType::Enemy, "spIntro");
}

void BomberKitty::Boss() {
  isBoss = true;
  stats = BossStats(kBossRecord);
  originalSpeed = stats.speed;
  explosionType = ExplosionTypeBoss;
  enemyCollisionRadius = 2;
  enemySprite->object.SetScale(kBossScale);
  healthBar->object.SetLocalY(-1.6f);
  SetPosition({PlayerPosition().x - 1400_pt, globals.UPPERBOUNDARY - 0.5f});

  // Ends the two-second bomb loop begun in `SetUp`; otherwise both loops would drop bombs. It has
  // to come before the new loops, which share the same `schedulerId`.
  schedulerId.Kill();
  Every(schedulerId, kBossFirstBomb, kBossBombPeriod, [this] { Shoot(); });
  Every(schedulerId, 0, kBossMoodSeconds, [this] { ChangeAnimation(); });
}

void BomberKitty::ChangeAnimation() {
  // The body is built playing "flyingEnemy1", which is not "flying2", so the first call picks
  // "flying2".
  enemySprite->Play(enemySprite->CurrentAnimation() == "flying2" ? "flying" : "flying2", kLoop);
}

void BomberKitty::Tick() {
  if (!scheduleUpdate) return;
  Object& body = enemySprite->object;
  // Only the sign of the x scale changes, so the turn works for the common size and the boss's
  // alike.
  if (patrol.Advance(object, stats.speed * kUnitsPerSpeed * DeltaTime())) body.SetScaleX(-body.Scale().x);
  const bool leftBehind = std::abs(Position().x - PlayerPosition().x) > kCatchUpDistance;
  // The gain is 1 per tick for as long as it is too far off, so 5 becomes 6, then 7; on the first
  // tick back in range the whole gain is dropped at once.
  stats.speed = leftBehind ? stats.speed + 1 : originalSpeed;
}

void BomberKitty::Shoot() {
  // At speed 5 the drift is 5 / 500 = 0.01 towards the side it is flying to, and more while it is
  // catching up. The result may be null, and then there is no sound.
  const Bomb* bomb = DropBomb({.from = Position(),
                               .damage = stats.bulletDamage,
                               .drift = patrol.Side() * stats.speed * kBombDriftPerSpeed,
                               .lifetime = 20,
                               .radiusSQ = isBoss ? 0.7f : 0.2f,
                               .scale = isBoss ? 1 : 0.75f,
                               .explodesOnWater = isBoss});
  if (bomb && IsPlayerFlying()) PlaySoundAt("spShoot", Position());
}

void BomberKitty::Destroy() {
  schedulerId.Kill();
  Enemy::Destroy();
}

}  // namespace ww
