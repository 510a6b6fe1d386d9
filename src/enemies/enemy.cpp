/*
 * Gives enemies their shared life: stats, hit tests, damage, relocation and removal. Init takes
 * effect once, lists the enemy and calls the kind's SetUp last; before Init, Update does not tick.
 * Stats are kept twice, live in stats and unscaled in baseStats, so that a change of difficulty is
 * worked out afresh. TakeHit reports a death but removes nothing; that waits for Destroy, which
 * puts RemoveEnemy off to the end of the frame.
 */
#include "enemies/enemy.h"

#include <limits>

#include "core/data/game_data.h"
#include "core/events.h"
#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "core/mission/game_shared_data.h"
#include "core/observer.h"
#include "enemies/end_of_frame.h"
#include "enemies/health_bar.h"
#include "enemies/steering.h"
#include "player/player_controller.h"
#include "player/player_ping.h"
#include "stage/explosions.h"

namespace ww {
namespace {
constexpr float kFirstRelocation = 1;
constexpr float kRelocationPeriod = 4;
constexpr float kNudgeDelay = 0.25f;
constexpr float kNudgeSeconds = 0.041f;
constexpr float kHealthBarSeconds = 3;
constexpr float kFlashSeconds = 0.2f;

constexpr int kLevelsPerSurvivalLevel = 30;
constexpr float kAttackSpeedPerLevel = 0.05f;
/// The mission of the strongest planes is much gentler on Easy than the others.
constexpr int kGentleMission = 25;
constexpr float kGentleEasyFactor = 0.075f;

// At level 3, value 10, multiplier 2, random 4 and a draw of 0.5 give 10 + 6 + 2 = 18.
float RollStat(const PList& stat, int level, float randomFactor = 1) {
  return stat.Float("value") + stat.Float("multiplier") * static_cast<float>(level) +
         RandomValue() * stat.Float("random") * randomFactor;
}
}  // namespace

Attributes BossStats(int bossNumber) {
  const PList& table = Design().GetBoss(bossNumber)["Stats"];
  const auto value = [&table](std::string_view stat) { return table[stat].Float("value"); };
  return {.maxHealth = value("health"),
          .health = value("health"),
          .speed = value("moveSpeed"),
          .regen = value("regen"),
          .xp = value("xp"),
          .bulletDamage = value("attack"),
          // A fraction of a coin is dropped, not rounded.
          .coinAwarded = static_cast<int>(value("coins")),
          .turnSpeed = value("turnSpeed")};
}

void Enemy::BuildBody(const EnemyBody& body) {
  enemySprite = &object.AddChild<Skeleton>("Body", body.rig);
  enemySprite->SetSorting(SortingLayer::kEnemies, body.sortingOrder);
  enemySprite->object.SetScale(body.scale);
  if (!body.skin.empty()) enemySprite->SetSkin(body.skin);
  if (!body.animation.empty()) enemySprite->Play(body.animation, kLoop);
  if (body.healthBarAt) healthBar = &HealthBar::Create(object, *body.healthBarAt, body.healthBarScale);
}

Collider& Enemy::UseHitShape(std::string_view slot, HitTest test) {
  Collider& shape = enemySprite->object.Add<SlotCollider>(*enemySprite, slot);
  UseHitShape(&shape, test);
  return shape;
}

void Enemy::UseHitShape(const Collider* shape, HitTest test) {
  hitShape = shape;
  hitTest = test;
}

void Enemy::Init() {
  if (initialized) return;
  // Set before the work below, so that a nested call returns at once. The player must be known
  // before SetUp, because StockStats reads it, and the two flags are cleared early so that SetUp
  // can turn them on.
  initialized = true;
  allowDeathParticles = allowPushBack = false;
  player = &Plane();
  JoinEnemyList();

  if (allowRelocate) IRelocate(kFirstRelocation, kRelocationPeriod);
  After(schedulerId, kNudgeDelay, [this] {
    if (enemySprite && allowLessFrames && !isBoss) enemySprite->Advance(kNudgeSeconds);
  });
  Observer::RegisterCustomEvent(*this, events::kSetDifficulty, [this] { SetEnemyDifficulty(); });
  if (healthBar) healthBar->SetActive(false);
  SetUp();
}

void Enemy::InitWithPosition(std::optional<Vec2> position) {
  Init();
  SetPosition(position.value_or(Vec2{}));
}

Attributes Enemy::StockStats() const {
  return {.health = player->stats.maxHealth + 20 + 5 * Globals::difficulty,
          .speed = 2,
          .xp = 50,
          .bulletDamage = 4,
          .missileDamage = 4,
          .coinAwarded = 10,
          .turnSpeed = 2};
}

void Enemy::SetStats(Attributes values) {
  // HealthFraction divides by the maximum, so a missing one becomes the starting health and the
  // bar begins full.
  if (values.maxHealth == 0) values.maxHealth = values.health;
  stats = baseStats = values;
}

// Health, attack, speed and turn speed are rolled anew, while missile damage and attack speed
// build on what was there: at level 3 the missile damage doubles and the attack speed gains 0.15.
void Enemy::SetEnemyLevel(int level, std::string_view enemyType) {
  if (level < 0) return;
  // Level 2 with a survivalModeEnemyLevel of 1 becomes 32.
  if (IsSurvivalGame()) level += kLevelsPerSurvivalLevel * Globals::survivalModeEnemyLevel;

  const PList& table = Design().GetEnemy(enemyType)["Stats"];
  stats.SetFullHealth(RollStat(table["health"], level));
  stats.bulletDamage = RollStat(table["attack"], level);
  stats.speed = RollStat(table["speed"], level, Globals::enemySpeedMultiplier);
  stats.turnSpeed = RollStat(table["turnSpeed"], level, Globals::enemyTurnSpeedMultiplier);
  stats.missileDamage *= static_cast<float>(level + 1) / 2;
  stats.attackSpeed += static_cast<float>(level) * kAttackSpeedPerLevel;
  // Copied before the difficulty is applied, or a later change would scale numbers that are
  // already scaled.
  baseStats = stats;

  SetEnemySpecialAttributes();
  const bool gentle = Save().currentMission == kGentleMission;
  SetEnemyDifficulty(gentle ? kGentleEasyFactor : kEasyFactor);
}

void Enemy::SetEnemyDifficulty(float easy, float hard) {
  if (globals.gameModeType == GamePlayMode::Medium || baseStats.health == 0) return;
  // A base health of 2400 becomes 660 at the usual Easy factor and 4800 at the usual Hard one.
  const float factor = ByDifficulty(easy, 1.0f, hard);
  stats.bulletDamage = baseStats.bulletDamage * factor;
  stats.missileDamage = baseStats.missileDamage * factor;
  stats.SetFullHealth(baseStats.health * factor);
}

void Enemy::isAFillerEnemy() {
  // This global counts the fillers, and the queue's room test adds it to its limit. The exchange
  // counts an enemy once however often this is called, and RemoveEnemy takes it off again.
  if (!std::exchange(_isFiller, true)) ++globals.numberOfEnemies;
}

void Enemy::OnAnimationEvent(std::string_view name, Callback handler) {
  enemySprite->OnEvent(*this, name, std::move(handler));
}

void Enemy::AddEdgeMarker() { PlayerPing::Spawn(object, true, PlayerPing::Type::Red); }

void Enemy::EnterBesidePlayer(float distance, float y) {
  SetPosition({PlayerPosition().x + (RandomValue() < 0.5f ? -distance : distance), y});
}

void Enemy::Relocate() {
  // Only the sideways distance matters: an enemy 45 away comes back at 30, on a random side and at
  // the height it had.
  if (allowRelocate && std::abs(Position().x - PlayerPosition().x) > ENEMY_RELOCATE_DISTANCE) {
    EnterBesidePlayer(ENEMY_RELOCATE_DISTANCE, Position().y);
  }
}

void Enemy::IRelocate(float initialWait, float interval) {
  Every(relocationTimer, initialWait, interval, [this] { Relocate(); });
}

void Enemy::Update() {
  // Many kinds move or hurt by the frame, and would go on behind the pause menu.
  if (initialized && DeltaTime() > 0) Tick();
}

void Enemy::Tick() {
  if (scheduleUpdate && enemySprite) enemySprite->Advance(enemySchedulerSpeed);
}

Vec2 Enemy::BonePosition(std::string_view bone) const { return enemySprite->FindBone(bone).WorldPosition(); }

bool Enemy::CheckCollision(Vec2 point) {
  // The qualified call keeps to the plain circle even where a kind overrides the radius test.
  if (!hitShape) return Enemy::CheckCollision(point, 0);
  return hitTest == HitTest::kExact ? hitShape->Contains(point) : hitShape->Bounds().Contains(point);
}

bool Enemy::CheckCollision(Vec2 point, float radius) {
  // Both sides are squared to spare a root: radii of 1 and 0.5 are compared as 2.25. A point
  // exactly on the rim misses, and so does every point when there is no skeleton.
  return enemySprite && DistanceSquared(point, enemySprite->Position()) < Square(enemyCollisionRadius + radius);
}

Rect Enemy::HitBounds() const { return Rect{}.Grown(std::numeric_limits<float>::max()); }

// Must enclose whatever CheckCollision accepts, or good hits are thrown out early. With neither
// shape nor skeleton nothing can be hit, and the box is empty.
Rect Enemy::UsualHitBounds() const {
  if (hitShape) return hitShape->Bounds();
  return enemySprite ? Rect::Around(enemySprite->Position(), {}).Grown(enemyCollisionRadius) : Rect{};
}

// Without a health bar the damage is ignored, but an enemy whose health is already below 0 is
// still reported dead.
bool Enemy::TakeHit(float damage) {
  if (healthBar) {
    RevealHealthBar();
    LoseHealth(damage);
  }
  return ReportIfDead();
}

void Enemy::RevealHealthBar() {
  healthBar->SetActive(true);
  // The countdown of an earlier hit would otherwise hide the bar too soon.
  healthBarTimer.Kill();
  After(healthBarTimer, kHealthBarSeconds, [this] { healthBar->SetActive(false); });
}

void Enemy::LoseHealth(float damage) {
  stats.health -= damage;
  if (healthBar) healthBar->SetDisplayHealth(HealthFraction());
  Flash(enemySprite);
}

void Enemy::Flash(Tinted* target) {
  if (!target) return;
  // A fade left over from the last hit would go on pulling the tint to white against the new one.
  KillTweens(*target);
  target->tint = kRed;
  TintTo(target, kWhite, kFlashSeconds).Play();
}

bool Enemy::ReportIfDead() {
  // At exactly 0 it still lives.
  if (stats.health >= 0) return false;
  if (isBoss) {
    globals.isBossMode = false;
    globals.bossPosition = {};
    scheduleUpdate = false;
  }
  return true;
}

void Enemy::Explode(ExplosionType type, Vec2 at, float scale, int count, float spread) {
  Pools().explosions->GenerateParticlesAt(type, at, false, count, scale, spread);
}

void Enemy::GenerateExplosion() const {
  const float scale = explosionType == ExplosionTypeBuildingMission ? _jsonScale / 2 : 1;
  Explode(explosionType, Position(), scale, RandomInt(1, 4), 1);
}

void Enemy::JoinEnemyList() {
  auto& enemies = Pools().enemyList;
  // Init and outside callers may both add it, and a second entry would let one shot find it twice.
  if (std::ranges::find(enemies, this, &Handle<Enemy>::Get) == enemies.end()) enemies.push_back(this);
}

void Enemy::LeaveEnemyList() {
  // The shared data can be gone before the enemy when a scene is torn down, so it is checked
  // before the list is touched.
  if (GameSharedData::Instance) RemoveFrom(Pools().enemyList, *this);
}

void Enemy::Destroy() {
  // The delay keeps the object and its place in the list valid for code still using them in this
  // frame. Further calls before then do nothing.
  if (!std::exchange(removalPending, true)) AtEndOfFrame(*this, [this] { RemoveEnemy(); });
}

void Enemy::RemoveEnemy() {
  // Listeners run first, while the enemy is still listed and its object still exists.
  additionalOnDestroy.Raise();
  if (std::exchange(_isFiller, false)) --globals.numberOfEnemies;
  LeaveEnemyList();
  object.Destroy();
}

// Covers an object that is destroyed without going through Destroy, which would otherwise stay
// listed.
void Enemy::OnDestroy() { LeaveEnemyList(); }

}  // namespace ww
