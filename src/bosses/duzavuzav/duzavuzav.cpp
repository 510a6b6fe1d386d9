/*
 * Builds a boss who waits far right of the plane, then drives her through entry, three phases and
 * death. Tick does the steering: it moves the shield, flies and turns her in the first phase,
 * starts the entry when the plane comes near, and tests her health for the next phase. Attacks
 * hang on attackTimer, which a phase change kills and sets anew, while delays and moves hang on
 * tweenId. The attacks raise flags that this code reads to hold her still and to put off a change
 * of phase.
 */
#include "bosses/duzavuzav/duzavuzav.h"

#include "bosses/boss_entry.h"
#include "bosses/duzavuzav/duzavuzav_shield.h"
#include "core/audio_manager.h"
#include "core/data/game_data.h"
#include "core/events.h"
#include "core/globals.h"
#include "core/mission/mission_manager.h"
#include "core/observer.h"
#include "enemies/attacks/thunder_attack.h"
#include "enemies/end_of_frame.h"
#include "enemies/health_bar.h"
#include "enemies/steering.h"
#include "engine/render/foresight.h"
#include "player/player_controller.h"
#include "player/player_ping.h"

namespace ww {
namespace {
constexpr int kBossNumber = 11;
constexpr float kHealth = 10000;
constexpr float kBodyScale = 0.8f;
constexpr float kHitRadius = 0.5f;
/// Above the body's track, and held: how the storm has changed her.
constexpr int kLookTrack = 1;

constexpr float kLeadOnPlayer = 5750_pt;
constexpr float kWaitingHeight = 750_pt;
constexpr float kRoomBehind = 2500_pt;
constexpr float kEntryDistance = 1200_pt;
constexpr float kSecondsBeforeFlight = 4.5f;
constexpr float kAttackPeriod = 6.5f;
constexpr float kPhase2AttackPeriod = 13;

// Flight, in points per frame.
constexpr float THRUST_D = 0.35f;
constexpr float SPEEDLIMIT_D = 6;
constexpr float DRAG_D = 0.99f;
constexpr float kCruiseThrust = THRUST_D / 4;
constexpr float kCruiseLimit = 14;
constexpr float kBraking = 0.4f;
constexpr float kChaseDistanceSquared = 10000_pt;
constexpr float kCruiseDistanceSquared = 9500_pt;
constexpr float kLowestFlight = 200_pt;
constexpr float kHeadroom = 100_pt;
constexpr float kWallClearance = 50_pt;

constexpr float kShieldScale = 0.85f;
constexpr float kShieldRest = 50_pt;
constexpr float kShieldLunge = 75;
constexpr float kShieldRate = 10;

// Only a speed over 6 loses 0.4, towards zero whatever its sign: 8 becomes 7.6 and -8 becomes
// -7.6, while 5 stays.
float Brake(float speed) { return std::abs(speed) > SPEEDLIMIT_D ? speed - std::copysign(kBraking, speed) : speed; }
}  // namespace

Duzavuzav& Duzavuzav::Create() {
  Assembly assembly;
  Duzavuzav& boss = NewObject("Duzavuzav").Add<Duzavuzav>();
  boss.BuildBody({.rig = "duzavuzav", .scale = kBodyScale, .healthBarAt = Vec2{0, -2.3f}, .healthBarScale = 2});
  boss.duzavuzavShield = &DuzavuzavShield::Create(boss);
  BossEntry::Foresee(BossEntry::Style::kBurst);
  // Its spells.
  ForeseeRig("duzavuzav_streak");
  ForeseeRig("duzavuzav_mine");
  ForeseeRig("duzavuzav_blast");
  boss.spells = &NewObject("Spells", boss);
  for (ThunderAttack*& bolt : boss.thunderAttack) bolt = &ThunderAttack::Create(boss);
  return boss;
}

void Duzavuzav::SetUp() {
  InitStats();
  Save().currentEvent = kBossNumber;
  PlayerPing::Spawn(object, true, PlayerPing::Type::Yellow);
  SetAnimationMix();
  InitializeEnemyParameters();
}

void Duzavuzav::InitStats() {
  InitBossStats(kBossNumber);
  SetBaseHealth(kHealth);
}

void Duzavuzav::SetAnimationMix() {
  enemySprite->defaultMix = 0.1f;
  enemySprite->SetMix("Attack4", "Idle", 0.3f);
  enemySprite->SetMix("Attack5", "Idle", 0.3f);
  enemySprite->SetMix("Attack6", "Idle", 0.35f);
}

void Duzavuzav::InitializeEnemyParameters() {
  enemySprite->Play("Idle", kLoop);
  enemySprite->OnEvent(*this, [this](const SkeletonEvent& event) { HandleSkeletonAnimation(event); });
  enemyCollisionRadius = kHitRadius;
  SetPosition({PlayerPosition().x + kLeadOnPlayer, kWaitingHeight});
  // The wall is measured from her new place, so she must be moved first: with the plane at x, she
  // waits at x + 5750_pt and the wall stands at x + 8250_pt.
  globals.RIGHTBOUNDARY = Position().x + kRoomBehind;
  SetRootScaleX(-1);
  duzavuzavShield->SetParentEnemy(object);
  duzavuzavShield->object.SetLocalPosition({-200_pt, -40_pt});
  duzavuzavShield->object.SetScale(kShieldScale);
  scheduleUpdate = true;
}

void Duzavuzav::Tick() {
  // SetUp switches this on as its last step and Destroy switches it off, so a dying boss neither
  // steers nor changes phase.
  if (!scheduleUpdate) return;
  UpdateDuzavuzavShieldPositionAndRotation();
  if (_currentAttackPhase == ATTACK_PHASES::PHASE1) {
    if (startAttacking) BoostLogic();
    ChangeWeaponDirection();
  }
  if (createEntry && Distance(Position(), PlayerPosition()) < kEntryDistance) CreateDuzavuzavEntry();
  ChangePhaseIfDue();
  if (_currentAttackPhase == ATTACK_PHASES::PHASE3 && stats.health > 0) CheckMineContact();
}

void Duzavuzav::CreateDuzavuzavEntry() {
  createEntry = false;
  Observer::DispatchCustomEvent(events::kStartBackgroundRain);
  PlaySound(AudioType::Enemy, "LightningSpell15");
  SetBossValues();
  InitBossEntry();
  After(tweenId, kSecondsBeforeFlight, [this] { startAttacking = true; });
  // Shots from afar may have driven her into a later phase already, whose attack is then under way.
  if (_currentAttackPhase != ATTACK_PHASES::PHASE1) return;
  AttackPhase1();
  Every(attackTimer, kAttackPeriod, kAttackPeriod, [this] { AttackPhase1(); });
}

void Duzavuzav::SetBossValues() {
  ReportPosition();
  globals.zoomToBossForSec = 0.25f;
  globals.isBossMode = true;
  globals.zoomValueWhileGame = 900_pt;
}

/// The burst, without a name.
void Duzavuzav::InitBossEntry() { BossEntry::Create().Show(*this, {.scale = 0.4f}); }

void Duzavuzav::ChangeWeaponDirection() {
  if (!isThunderAttackActive) SetRootScaleX(SideOfPlayer());
}

void Duzavuzav::BoostLogic() {
  const bool BoostOn = !isThunderAttackActive && DistanceSquared(Position(), PlayerPosition()) > kChaseDistanceSquared;
  // She moves by the velocity worked out in the frame before; the changes below show from the next
  // frame on.
  object.Translate(enemyAcceleration * (kPointsPerFrame * DeltaTime()));

  const Vec2 toPlayer = PlayerPosition() - Position().xy();
  Vec2& velocity = enemyAcceleration;
  if (!BoostOn) {
    // About a third of the speed is left each frame, so 9 falls to 2.97, 0.98 and 0.32: she stops
    // almost at once when an attack begins or the plane is near.
    velocity *= DRAG_D / 3;
  } else if (LengthSquared(toPlayer) > kCruiseDistanceSquared) {
    // A thrust of 0.0875 is added per frame. Each axis is limited to 14 on its own, so a slanting
    // flight can reach about 19.8.
    velocity += Normalized(toPlayer) * kCruiseThrust;
    velocity = {std::clamp(velocity.x, -kCruiseLimit, kCruiseLimit),
                std::clamp(velocity.y, -kCruiseLimit, kCruiseLimit)};
  } else {
    velocity += Normalized(toPlayer) * THRUST_D;
    velocity = {Brake(velocity.x), Brake(velocity.y)};
  }
  KeepWithinWalls();
}

void Duzavuzav::KeepWithinWalls() {
  const float top = globals.UPPERBOUNDARY - kHeadroom;
  Vec2 position{Position().x, std::min(std::max(Position().y, kLowestFlight), top)};
  // Crossing a side wall puts her 50_pt inside it and up at the ceiling, whatever her height was;
  // her velocity is kept.
  if (position.x < globals.LEFTBOUNDARY) position = {globals.LEFTBOUNDARY + kWallClearance, top};
  if (position.x > globals.RIGHTBOUNDARY) position = {globals.RIGHTBOUNDARY - kWallClearance, top};
  SetPosition(position);
}

void Duzavuzav::UpdateDuzavuzavShieldPositionAndRotation() {
  const Vec2 fromPlayer = Position().xy() - PlayerPosition();
  const float target =
      duzavuzavShield->isAttacking ? Globals::PointsToUnits(Length(fromPlayer) - kShieldLunge) : kShieldRest;
  // Each frame covers a share of the way left, a sixth at 60 frames a second. The cap of 1 keeps a
  // frame longer than a tenth of a second from overshooting.
  shieldDistance = Lerp(shieldDistance, target, Clamp01(kShieldRate * DeltaTime()));
  duzavuzavShield->object.SetLocalPosition(Normalized(fromPlayer) * shieldDistance);
  duzavuzavShield->object.SetRotation(Heading(fromPlayer) + 90);
}

// Of 10000 health, the limits are 6500 and 3500. One step is taken per call, so a hit that goes
// below both still brings the second phase before the third, and a raised attack flag holds the
// change back to a later frame.
void Duzavuzav::ChangePhaseIfDue() {
  const auto isDownTo = [this](float share) { return stats.health <= share * stats.maxHealth; };
  if (_currentAttackPhase == ATTACK_PHASES::PHASE1 && isDownTo(PHASE_2_HEALTH) && !isThunderAttackActive) {
    BeginPhase(ATTACK_PHASES::PHASE2, "Stormy");
    RetreatToTheWall();
  } else if (_currentAttackPhase == ATTACK_PHASES::PHASE2 && isDownTo(PHASE_3_HEALTH) && !isPhase2AttackActive) {
    BeginPhase(ATTACK_PHASES::PHASE3, "Furious");
    AttackPhase3();
    Every(attackTimer, kAttackPeriod, kAttackPeriod, [this] { AttackPhase3(); });
  }
}

void Duzavuzav::BeginPhase(ATTACK_PHASES phase, std::string_view look) {
  AnnouncePhase();
  _currentAttackPhase = phase;
  // Callers start their own timer after this, as one started before would be killed here.
  attackTimer.Kill();
  enemySprite->Play("Idle", kLoop);
  enemySprite->Play(look, kLoop, {.track = kLookTrack});
}

void Duzavuzav::RetreatToTheWall() {
  const Vec2 post{globals.RIGHTBOUNDARY - 120_pt, (globals.UPPERBOUNDARY + Globals::LOWERBOUNDARY) / 2};
  SetRootScaleX(1);
  Sequence(tweenId).Then(MoveTo(object, post, 2)).Wait(0.5f).Call([this] { SetRootScaleX(-1); });
  // The first attack comes at 3.5 seconds, after the 2 seconds of flight and the half-second pause
  // that ends with her turning back.
  Every(attackTimer, 3.5f, kPhase2AttackPeriod, [this] { AttackPhase2(); });
}

void Duzavuzav::Destroy() {
  isDestroyed = true;
  scheduleUpdate = false;
  LeaveListAtEndOfFrame();
  if (Mission().missionType == MissionType::Stages && IsPlayerFlying()) Mission().AddPoint();
  // Not at once: further hits in this frame would show it again.
  AtEndOfFrame(*this, [this] { healthBar->SetActive(false); });
  duzavuzavShield->Collapse();
  // This kills tweenId, so it must come before the After below that hangs on it, or the last
  // explosion and Enemy::Destroy would never run.
  BreakSpells();

  Explode(ExplosionTypeBoss, Position(), 0.5f, 1, 150);
  // The look held on the upper track would otherwise play over the death animation.
  enemySprite->ClearTrack(kLookTrack);
  enemySprite->Play("Death");
  MoveBy(object, {0, -100_pt}, 15).Play();
  After(tweenId, 3, [this] {
    Explode(ExplosionTypeBoss, Position().xy() + Vec2{25_pt, 25_pt}, 2);
    Enemy::Destroy();
  });
}

void Duzavuzav::SetPlayerHealth() {
  // Both values grow, so the filled share of the health stays as it was; a second call makes it a
  // hundredfold.
  player->stats.maxHealth *= 10;
  player->stats.health *= 10;
}

}  // namespace ww
