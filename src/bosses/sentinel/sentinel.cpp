/*
 * Runs the boss as a chain of timed states. ChangeStates acts on enemyState and, directly or by
 * way of the swarm and the droids, gets its next call booked on schedulerId. First the arms strike
 * while CheckCollision wears them down; losing the last brings a swarm, and then a loop of laser
 * wind-up and fire. Low health makes Tick break that loop for the droid walls, and a faster laser
 * loop follows them.
 */
#include "bosses/sentinel/sentinel.h"

#include "core/audio_manager.h"
#include "core/data/plist.h"
#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "enemies/attacks/enemy_fire.h"
#include "enemies/attacks/laser.h"
#include "enemies/steering.h"

namespace ww {
namespace {
constexpr int kBossNumber = 8;
constexpr int NUMBER_OF_BOMBER_DROIDS = 50;
// Held against a squared distance, so this is the square of the reach.
constexpr float kFaceRangeSquared = 160_pt;
/// Shares of the way to its station, a second.
constexpr Vec2 kDisplacementSpeed{1, 2};
constexpr float kWithdrawsBelow = 0.35f;

constexpr float kStrikePeriod = 5;
// A strike hurts from 1.23 to 1.43 seconds after it starts, so its window closes long before the
// next strike at 5.
constexpr float kStrikeWindUp = 1.23f;
constexpr float kStrikeSeconds = 0.2f;
constexpr float kStrikeDamagePerFrame = 50;
// An arm has 1000 hit points and falls to its 100th hit.
constexpr float kWearPerHit = 10;
/// Each is followed by the number of the tentacle. The links between them go with the bone that they hang from.
constexpr std::string_view kTentacleSlots[] = {"tentHolder", "tentacle", "tentHolderTop"};

constexpr float kLaserWindUp = 1.4f;
constexpr Vec2 kBeamScale{40, 8};
/// Keeps the beam in proportion to the art that fires it.
constexpr float kBeamGauge = 0.2f;
constexpr int kLookTrack = 1;
}  // namespace

Sentinel& Sentinel::Create() {
  Assembly assembly;
  Sentinel& boss = NewObject("Sentinel").Add<Sentinel>();
  boss.BuildBody({.rig = "sentinel", .healthBarAt = Vec2{0.6f, -3.2f}, .healthBarScale = 1.5f});
  Skeleton& body = *boss.enemySprite;
  boss.UseHitShape("faceBox", HitTest::kBounds);
  for (int number = 1; Tentacle & tentacle : boss.tentacles) {
    tentacle.hitBox = &body.object.Add<SlotCollider>(body, Numbered("hitBox", number));
    tentacle.strikeBox = &body.object.Add<SlotCollider>(body, Numbered("strikeBox", number++));
  }
  boss.laserObj = &Laser::Create(boss, kBeamGauge);
  boss.laserObj->object.Add<BoneFollower>(body, "laserAttack");
  boss.laserObj->SetLaserRotation(180);
  boss.endExplosion = &boss.object.AddChild<Skeleton>("EndExplosion", "burst", "explosion1", kOnce);
  boss.endExplosion->SetSorting(SortingLayer::kEnemies, 25);
  boss.endExplosion->object.SetScale(2.2f);
  boss.endExplosion->SetActive(false);
  return boss;
}

void Sentinel::SetUp() {
  InitBossStats(kBossNumber);
  SetBaseHealth(stats.health / 3);
  isSentinelBoss = true;
  SetPosition({PlayerPosition().x + 1200_pt, 500_pt});
  if (IsSurvivalGame()) RemoveWalls();
  globals.bossShouldStayOnScreen = true;

  enemySprite->SetMix("idle", "idle2", 0.25f);
  enemySprite->SetMix("idle2", "attack1", 0.05f);
  enemySprite->SetMix("attack1", "idle2", 0.05f);
  enemySprite->PlayThenLoop("idle", "idle2");
  laserObj->Init({.damage = 15, .scale = kBeamScale});
  OnAnimationEvent("startAttack", [this] { allowFollowY = false; });
  OnAnimationEvent("endAttack", [this] { allowFollowY = true; });
  OnAnimationEvent("laserOn", [this] { laserObj->SetIsActive(true); });
  OnAnimationEvent("explosion", [this] { ShowEndExplosion(); });

  ChangeStatesAfter(kStrikePeriod);
  PlaySound(AudioType::Enemy, "SentinelIntro");
  scheduleUpdate = true;
}

void Sentinel::Tick() {
  if (!scheduleUpdate) return;
  Follow();
  ReportPosition({0, 150_pt});
  // The state is tested too, because losing the last arm in mid-strike kills the timer that would
  // have cleared tentAttack.
  if (enemyState == SentinelStates::Normal && tentAttack) HurtWithTentacles();

  // The first laser also fires in idle, but winds up in AttackLaser, so a drop below 35% during a
  // wind-up waits for it to end. The new state must be set before ChangeStates, which acts on it.
  // Withdraw then sets idle2, so this does not repeat.
  if (enemyState == SentinelStates::idle && HealthFraction() < kWithdrawsBelow) {
    enemyState = SentinelStates::SpawnBugLaser;
    AnnouncePhase();
    schedulerId.Kill();
    ChangeStates();
    laserObj->SetIsActive(false);
  }
}

// Covers a share of the gap that is left, so it slows near its station. With 300_pt to go both
// ways and a frame of 0.02 seconds, it moves 6_pt across and 12_pt in height.
void Sentinel::Follow() {
  Vec2 step = (PlayerPosition() + displacement - Position().xy()) * kDisplacementSpeed * DeltaTime();
  if (!allowFollowY) step.y = 0;
  const Vec2 next = Position().xy() + step;
  SetPosition({next.x, std::max(next.y, Globals::LOWERBOUNDARY - 100_pt)});
}

void Sentinel::ChangeStatesAfter(float seconds) {
  After(schedulerId, seconds, [this] { ChangeStates(); });
}

void Sentinel::ChangeStates() {
  switch (enemyState) {
    case SentinelStates::Normal: globals.zoomValueWhileGame = 1000_pt; return TentaclesLeft() > 0 ? Strike() : Disarm();
    case SentinelStates::SpawnBugBombers:
      enemyState = SentinelStates::idle;
      allowFollowY = false;
      globals.zoomValueWhileGame = 800_pt;
      StartSwarm(NUMBER_OF_BOMBER_DROIDS, 0.2f);
      return AnnouncePhase();
    case SentinelStates::idle: return WindUpLaser(SentinelStates::AttackLaser);
    // A round takes 3.5 + 1.4 = 4.9 seconds here, and 1.25 + 1.4 = 2.65 with the later laser.
    case SentinelStates::AttackLaser: return FireLaser(SentinelStates::idle, 3.5f);
    case SentinelStates::SpawnBugLaser: return Withdraw();
    case SentinelStates::idle2: globals.bossShouldStayOnScreen = true; return WindUpLaser(SentinelStates::AttackLaser2);
    case SentinelStates::AttackLaser2: return FireLaser(SentinelStates::idle2, 1.25f);
  }
}

void Sentinel::Strike() {
  enemySprite->PlayThenLoop("attack1", "idle2");
  PlaySound(AudioType::Enemy, "sentinelAttack");
  After(schedulerId, kStrikeWindUp, [this] { tentAttack = true; });
  After(schedulerId, kStrikeWindUp + kStrikeSeconds, [this] { tentAttack = false; });
  ChangeStatesAfter(kStrikePeriod);
}

void Sentinel::HurtWithTentacles() {
  for (const Tentacle& tentacle : tentacles) {
    if (tentacle.hitPoints > 0 && tentacle.strikeBox->Bounds().Contains(PlayerPosition())) {
      BurnPlayer(kStrikeDamagePerFrame);
    }
  }
}

bool Sentinel::CheckCollision(Vec2 point) {
  if (enemyState != SentinelStates::Normal) {
    return DistanceSquared(point, Position()) < kFaceRangeSquared && Enemy::CheckCollision(point);
  }
  for (int index = 0; index < NUMBER_OF_TENTICLES; ++index) {
    Tentacle& tentacle = tentacles[index];
    // Where boxes overlap, only the first standing arm in the array takes the hit.
    if (tentacle.hitPoints <= 0 || !tentacle.hitBox->Bounds().Contains(point)) continue;
    tentacle.hitPoints -= kWearPerHit;
    if (tentacle.hitPoints <= 0) LoseTentacle(index, point);
    return true;
  }
  return false;
}

void Sentinel::LoseTentacle(int index, Vec2 at) {
  constexpr int kExplosions = 5;
  for (std::string_view slot : kTentacleSlots) enemySprite->ClearAttachment(Numbered(slot, index + 1));
  enemySprite->FindBone(Numbered("arm", index + 1)).SetScale({});
  const Vec2 burst = at - Vec2{static_cast<float>(index) * 100_pt, 0};
  for (int made = 0; made < kExplosions; ++made) Explode(ExplosionTypeAir2, burst, 1.3f);

  if (++tentDestroyed == NUMBER_OF_TENTICLES) {
    // The next strike is still booked, and its timer would otherwise call ChangeStates during the
    // disarming and let the swarm out early. The refill gives the next phase full health, whatever
    // was lost before.
    schedulerId.Kill();
    stats.health = stats.maxHealth;
    ChangeStates();
  }
  Director().ShakeCamera(80_pt, 12);
}

void Sentinel::Disarm() {
  enemyState = SentinelStates::SpawnBugBombers;
  AnnouncePhase();
  ChangeStatesAfter(1);
  After(schedulerId, 0.25f, [this] { enemySprite->Play("laserIdle", kLoop); });
  enemySprite->Play("unmasked", kOnce, {.track = kLookTrack});
  // Round its face, wherever the fight has taken it.
  Explode(ExplosionTypeAir2, Position() + Vec2{-180_pt, 100_pt}, 5, 3, 50_pt);
}

// Takes the state that ChangeStates is to find when the wind-up ends. Setting displacement.x also
// brings the boss back from the 3200_pt of Withdraw.
void Sentinel::WindUpLaser(SentinelStates next) {
  enemyState = next;
  displacement.x = 1300_pt;
  allowFollowY = true;
  laserObj->SetIsActive(false);
  enemySprite->Play("laserIdle");
  enemySprite->Queue("laserAttackStart");
  ChangeStatesAfter(kLaserWindUp);
}

void Sentinel::FireLaser(SentinelStates next, float seconds) {
  enemyState = next;
  // The beam is not lit here but by the laserOn animation event.
  enemySprite->Play("laserAttack", kLoop);
  ChangeStatesAfter(seconds);
}

void Sentinel::Destroy() {
  scheduleUpdate = false;
  // Must come before the five-second timer below, which uses schedulerId too: a later kill would
  // cancel the last explosion and Enemy::Destroy.
  schedulerId.Kill();
  swarmTimer.Kill();
  laserObj->SetIsActive(false);
  DismissDroids();
  LeaveListAtEndOfFrame();
  globals.zoomValueWhileGame += 300_pt;
  globals.RIGHTBOUNDARY += 1000_pt;

  enemySprite->Play("death");
  MoveBy(object, {-800_pt, -1300_pt}, 25).Play(tweenId);
  Run(PlayExplosions(kOpeningBursts));
  After(schedulerId, 5, [this] {
    Explode(ExplosionTypeBoss, Position() + kBurstOffset, 2);
    Enemy::Destroy();
  });
}

void Sentinel::ShowEndExplosion() {
  endExplosion->SetPosition(BonePosition("ex"));
  endExplosion->SetActive(true);
  // Booked on tweenId, so killing schedulerId cannot leave the explosion showing.
  After(tweenId, 1.5f, [this] { endExplosion->SetActive(false); });
  Director().ShakeCamera(0.2f, 8);
}

}  // namespace ww
