/*
 * Flies a small drone that is either a chaser or a laser droid, chosen by `isLaserDroid` before
 * `Init` runs `SetUp`. A chaser steers at its target until it touches the plane and detonates, or
 * until its fuse runs out; a droid flies to a post and then sticks to it. A fuse or a shooting
 * down goes through `DestroyAfter`, whose "destroy" animation raises the event that calls
 * `Vanish`, while `Detonate` calls `Vanish` directly. `Vanish` then schedules the virtual
 * `Destroy`, where the second kind of drone adds its ring of bullets.
 */
#include "enemies/flyers/bug_bot.h"

#include "core/audio_manager.h"
#include "core/data/game_data.h"
#include "core/events.h"
#include "core/observer.h"
#include "enemies/attacks/enemy_fire.h"
#include "enemies/attacks/laser.h"
#include "enemies/steering.h"
#include "player/player_controller.h"

namespace ww {
namespace {
constexpr float kFuseSeconds = 12;
constexpr float kSpeedUpPerFrame = 0.005f;
constexpr float kContactRangeSquared = 5;
constexpr float kDamageTakenFactor = 1.2f;
constexpr float kBlastScale = 2.5f;
constexpr float kFillerEntryDistance = 1500_pt;

constexpr float kDroidSpeed = 20;
constexpr float kPostReach = 100_pt;
constexpr float kLaserChargeSeconds = 2;

constexpr int kRingBullets = 6;
}  // namespace

BugBot& BugBot::Create() {
  Assembly assembly;
  BugBot& bot = NewObject("BugBot").Add<BugBot>();
  bot.BuildBot("beetle");
  return bot;
}

void BugBot::BuildBot(std::string_view skin) {
  BuildBody(
      {.rig = "bug_bot", .animation = "idle", .skin = skin, .healthBarAt = Vec2{0, -0.9f}, .healthBarScale = 0.7f});
  laserObj = &Laser::Create(enemySprite);
  laserObj->object.SetLocalX(-0.5f);
  // The art faces -x, so the beam is turned round to leave from its front.
  laserObj->SetLaserRotation(180);
  // A child of the drone and not of its sprite, so it can still be seen once `Vanish` has hidden
  // the sprite.
  blast = &object.AddChild<Sprite>("Blast", "enemy_shots/starOrange");
  blast->SetSorting(SortingLayer::kEnemies, 1);
  blast->SetActive(false);
  _allowKillPoint = false;
  _jsonScale = 0.25f;
  SetPosition({0, 3});
}

void BugBot::InitAsLaserDroids(Vec2 post, bool left) {
  stickyPos = post;
  isLeft = left;
  isLaserDroid = true;
  Init();
}

void BugBot::InitWithStickyPositionFor(Vec2 position, float time) {
  stickyPos = position;
  // `Init` must come before the timer: `SetUp` lights the fuse through `DestroyAfter`, which kills
  // everything on `schedulerId` and would take the timer with it. With a time of zero or less the
  // point is not given up.
  Init();
  if (time > 0) After(schedulerId, time, [this] { stickyPos.reset(); });
}

void BugBot::SetUp() {
  const float speed = RandomRange(10, 13);
  SetStats({.health = 350, .speed = speed, .xp = 50, .bulletDamage = 50, .missileDamage = 4, .turnSpeed = speed / 2});
  OnAnimationEvent("destroy", [this] { Vanish(1); });
  scheduleUpdate = true;
  if (isLaserDroid) {
    SetUpDroid();
  } else {
    allowPushBack = true;
    DestroyAfter(kFuseSeconds);
  }
}

void BugBot::SetUpDroid() {
  // This is what makes a droid invulnerable, since `TakeHit` takes health only where there is a
  // health bar.
  healthBar = nullptr;
  stats.speed = stats.turnSpeed = kDroidSpeed;
  enemyCollisionRadius = 0.01f;
  enemySprite->SetAttachment("shield", "shield");
  laserObj->Init({.damage = 10, .scale = {23, 1}});
  OnAnimationEvent("laserOn", [this] {
    // Only the left droid makes the sound, so a pair is heard once, and only when its beam was
    // off, so a repeated event does not restart it.
    if (isLeft && !laserObj->IsOn()) PlaySound(AudioType::Enemy, "flameThrowerShoot");
    laserObj->SetIsActive(true);
  });
}

void BugBot::Restat() {
  const int mission = Save().currentMission;
  // Whole-number division: the speed rises by one every four missions. Mission 10 gives speed 2 +
  // 5 = 7, bullet damage 35 and health 23.
  const int speed = mission / 4 + 5;
  stats = {.speed = static_cast<float>(speed),
           .bulletDamage = static_cast<float>(3 * mission + 5),
           .missileDamage = 4,
           .turnSpeed = static_cast<float>(speed) / 1.5f};
  stats.SetFullHealth(static_cast<float>(2 * mission + 3));
  EnterBesidePlayer(kFillerEntryDistance, Position().y);
}

void BugBot::Tick() {
  if (!scheduleUpdate) return;
  if (isLaserDroid) {
    HoldPost();
  } else {
    Chase();
  }
  KeepUpright(enemySprite->object, 1);
}

void BugBot::Chase() {
  // The range is squared, so contact is at about 2.2 units. Once `isDead` is set it goes on
  // steering but can no longer go off against the plane.
  if (!isDead && IsPlayerFlying() && DistanceSquared(Position(), PlayerPosition()) < kContactRangeSquared) {
    Detonate();
  } else {
    Steer(stickyPos.value_or(PlayerPosition()), 10, kUnitsPerSpeed);
  }
}

void BugBot::HoldPost() {
  // Needs `stickyPos` to be set, as `InitAsLaserDroids` does before `Init`.
  const Vec2 post = *stickyPos + Vec2{PlayerPosition().x, 0};
  // Once within reach it stays stuck for good, however far the plane then jumps.
  isStuck = isStuck || Distance(Position(), post) <= kPostReach;
  if (isStuck) {
    // Closes a share of the gap each frame: at speed 20 and 60 frames a second, a third of it.
    // This follows the plane closely without overshooting.
    object.Translate((post - Position().xy()) * (stats.speed * DeltaTime()));
    enemySprite->object.SetRotation(isLeft ? 180 : 0);
  } else {
    Steer(post, 100, 1);
    laserObj->SetIsActive(false);
  }
}

void BugBot::Steer(Vec2 target, float turnFactor, float moveFactor) {
  // Its art faces -x, so it flies against its heading.
  Object& body = enemySprite->object;
  // The heading is taken from the target to the drone, and the move below is negated. With the
  // target to the right, the body turns to 180 and the drone moves along +x.
  TurnTowards(body, Heading(Position().xy() - target), stats.turnSpeed * turnFactor * DeltaTime());
  // Added on each call, while `turnSpeed` stays as it was, so its curves widen as it gets faster.
  stats.speed += kSpeedUpPerFrame;
  object.Translate(Direction(body.Rotation()) * (-stats.speed * moveFactor * DeltaTime()));
}

// The beam itself is lit by the "laserOn" event of the animation; this only starts the animation
// and ends it. For a `time` of 3 the second wait is 5 seconds, charge included.
void BugBot::TurnOnLaserFor(float time, float afterTime) {
  Sequence(tweenId)
      .Wait(afterTime)
      .Call([this] { enemySprite->PlayThenLoop("laserLoad", "laserShoot"); })
      .Wait(kLaserChargeSeconds + time)
      .Call([this] {
        enemySprite->Play("idle", kLoop);
        laserObj->SetIsActive(false);
      });
}

bool BugBot::TakeHit(float damage) {
  // Without this, each further hit would start the 0.3-second delay again and put off the end.
  if (isDoomed) return false;
  if (healthBar) LoseHealth(kDamageTakenFactor * damage);
  // Health of exactly zero is not enough to bring it down.
  if (stats.health < 0) {
    isDoomed = true;
    DestroyAfter(0.3f);
    enemySprite->timeScale = 5;
  }
  return false;
}

void BugBot::DestroyAfter(float delay) {
  if (isDead) return;
  tweenId.Kill();
  // Drops the fuse or any earlier delay, so the latest call decides when it ends.
  schedulerId.Kill();
  After(schedulerId, delay, [this] {
    isDead = isDoomed = true;
    LeaveEnemyList();
    enemySprite->Play("destroy");
    laserObj->SetIsActive(false);
  });
}

void BugBot::Detonate() {
  isDead = isDoomed = true;
  // Comes first because it kills `schedulerId`, and with it the fuse. The half second it leaves
  // covers the 0.3-second fade of the blast.
  Vanish(0.5f);
  blast->SetActive(true);
  Sequence(tweenId).Then(ScaleTo(blast, kBlastScale, 0.2f)).With(FadeTo(blast, 0, 0.3f));
  player->GotHit(stats.bulletDamage, true, false);
  Observer::DispatchCustomEvent(events::kHeal);
}

void BugBot::Vanish(float secondsToRemoval) {
  scheduleUpdate = false;
  enemySprite->SetActive(false);
  Explode(ExplosionTypeAir2, Position(), kBlastScale);
  schedulerId.Kill();
  After(schedulerId, secondsToRemoval, [this] { Destroy(); });
}

BugBot2& BugBot2::Create() {
  Assembly assembly;
  BugBot2& bot = NewObject("BugBot2").Add<BugBot2>();
  bot.BuildBot("burr");
  return bot;
}

void BugBot2::Destroy() {
  // Six bullets 60 degrees apart make a full circle from a random start, each with half the usual
  // damage, 25 for the stats of `SetUp`. They are fired before the base `Destroy` while the
  // drone's position and stats can still be read.
  FireEnemyFan({.from = Position(),
                .heading = RandomRange(0, 360),
                .range = 5000_pt,
                .seconds = 8,
                .damage = stats.bulletDamage / 2,
                .radius = 50_pt,
                .picture = "enemy_shots/star",
                .scale = 0.75f},
               kRingBullets, 360.0f / kRingBullets);
  PlaySound(AudioType::Enemy, "zadavaRezBullet2");
  Enemy::Destroy();
}

}  // namespace ww
