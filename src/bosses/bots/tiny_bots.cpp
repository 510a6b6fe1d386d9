/*
 * Brings a bot from its tumble to its place in the formation: SetUp runs a hop and a spin side by
 * side, and the end of the spin hands over through AddToArray. Hits are measured from a bone of
 * its own rig instead of its origin.
 */
#include "bosses/bots/tiny_bots.h"

namespace ww {
namespace {
constexpr int kBossRecord = 10;
constexpr float kHealth = 180;
constexpr float kTumbleSeconds = 0.45f;
constexpr float kHopDelay = 0.1f;
constexpr int kSortingOrder = 5;
}  // namespace

TinyBots& TinyBots::Create() {
  Assembly assembly;
  TinyBots& bot = NewObject("TinyBot").Add<TinyBots>();
  // The bar is never shown, but without one the aim assist would ignore the whole swarm.
  bot.BuildBody({.rig = "swarm_bot", .animation = "blue", .healthBarAt = Vec2{}, .sortingOrder = kSortingOrder});
  bot._bone = bot.enemySprite->FindBone("BB");
  bot.explosionType = ExplosionTypeAir2;
  return bot;
}

void TinyBots::SetUp() {
  InitStats();
  const Vec2 hop{RandomRange(-250_pt, 250_pt), RandomRange(200_pt, 400_pt)};
  Sequence(tweenId).Wait(kHopDelay).Then(MoveBy(object, hop, kTumbleSeconds - kHopDelay));
  // Hop and spin both end at 0.45 seconds (0.1 + 0.35). AddToArray then kills the handle they
  // share, so no leftover tween fights the formation.
  Sequence(tweenId).Then(RotateBy(object, RandomRange(-500, 500), kTumbleSeconds)).Call([this] { AddToArray(); });
}

void TinyBots::InitStats() {
  // A copy, so the changes below stay out of the shared boss record.
  Attributes record = BossStats(kBossRecord);
  record.SetFullHealth(kHealth);
  record.xp = 0;
  record.coinAwarded = 0;
  SetStats(record);
  SetEnemyDifficulty();
}

void TinyBots::AddToArray() {
  AttachToBone = true;
  tweenId.Kill();
  KillTweens(*enemySprite);
  enemySprite->tint = kWhite;
}

void TinyBots::ShowMood(std::string_view animation) {
  // Asking again for the mood already playing must not restart its loop.
  if (enemySprite->CurrentAnimation() != animation) enemySprite->Play(animation, kLoop);
}

// Here the collision radius is a squared one.
bool TinyBots::CheckCollision(Vec2 point) {
  return DistanceSquared(point, _bone.WorldPosition()) < enemyCollisionRadius;
}

Rect TinyBots::HitBounds() const {
  // The root turns the squared radius back into a length: 4 would grow the box by 2.
  return Rect::Around(_bone.WorldPosition(), {}).Grown(std::sqrt(enemyCollisionRadius));
}

bool TinyBots::TakeHit(float damage) {
  LoseHealth(damage);
  return ReportIfDead();
}

}  // namespace ww
