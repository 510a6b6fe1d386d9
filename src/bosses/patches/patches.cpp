/*
 * Sails a gunboat to and fro on its patrol while its looping animation fires the weapons. Tick
 * sets the speed from the distance to the plane, moves the boat and turns the cannon, and below
 * half health switches once to the second attack loop. The guns, missiles and mines answer
 * animation events bound in SetUp. The first missile also sets allowCannonRotation, which from
 * then on lets the cannon aim and the boat move when it is not heading left.
 */
#include "bosses/patches/patches.h"

#include "core/audio_manager.h"
#include "core/data/game_data.h"
#include "core/globals.h"
#include "core/mission/mission_manager.h"
#include "enemies/attacks/enemy_fire.h"
#include "enemies/health_bar.h"
#include "player/player_ping.h"

namespace ww {
namespace {
constexpr int kBossNumber = 2;
constexpr int kFleetMission = 23;
constexpr float kSecondPhaseBelow = 0.5f;

constexpr float kFarFromPlayer = 1400_pt;
constexpr float kLeastChaseSpeed = 4;
constexpr float kMostSpeed = 20;
// Changes of speed, each frame.
constexpr float kCatchUp = 0.3f;
constexpr float kBrake = 0.5f;
constexpr float kCannonDegreesPerSecond = 40;

constexpr float kMineDamage = 250;
constexpr float kMineSeconds = 12;
constexpr float kSinkSeconds = 15;
}  // namespace

Patches& Patches::Create() {
  Assembly assembly;
  Patches& boat = NewObject("Patches").Add<Patches>();
  boat.BuildBody({.rig = "patches", .healthBarAt = Vec2{0, 4.3f}, .healthBarScale = 1.5f});
  boat.UseHitShape(&boat.object.Add<BoxCollider>(Vec2{5.2f, 3.2f}, Vec2{0, 1.2f}), HitTest::kBounds);
  boat.boost = &boat.object.AddChild<Skeleton>("Wake", "patches_wake", "idle");
  boat.boost->SetSorting(SortingLayer::kEnemies, -1);
  boat.cannonBone = boat.enemySprite->FindBone("cannon");
  return boat;
}

void Patches::SetUp() {
  InitBossStats(kBossNumber);
  stats.missileDamage = baseStats.missileDamage = 100;
  // Kept apart because AdjustSpeed rewrites stats.speed on each tick and needs the listed speed as
  // its lower limit near the plane.
  cruiseSpeed = BossStats(kBossNumber).speed;
  explosionType = ExplosionTypeShip;
  if (Mission().missionType != MissionType::Boss) enemySprite->SetSkin("crew");

  enemySprite->PlayThenLoop("entry", "shoot");
  cannonBone.SetRotation(-targetAngle);
  SetPosition({PlayerPosition().x + RandomRange(1000_pt, 1200_pt), Globals::LOWERBOUNDARY});
  OnAnimationEvent("shoot", [this] { ShootGun(); });
  OnAnimationEvent("missile", [this] { ShootMissile(); });
  OnAnimationEvent("mine", [this] { ShootMine(); });
  if (Save().currentMission == kFleetMission) PlayerPing::Spawn(object, false, PlayerPing::Type::Yellow);
  scheduleUpdate = true;
}

void Patches::Tick() {
  if (!scheduleUpdate) return;
  AdjustSpeed();
  Sail();
  if (!IsFirstFlight()) ReportPosition({0, 125_pt});
  // The flag is swapped only once health is under half, so this runs a single time; exactly half
  // does not count.
  if (HealthFraction() < kSecondPhaseBelow && !std::exchange(_bossPhase2, true)) {
    AnnouncePhase();
    enemySprite->PlayThenLoop("level2", "shoot2");
  }
}

void Patches::AdjustSpeed() {
  const bool far = std::abs(Position().x - PlayerPosition().x) > kFarFromPlayer;
  // Far off, a speed of 2 jumps to 4 and then gains 0.3 a frame up to the speed limit. Near the
  // plane it loses 0.5 a frame down to cruiseSpeed, and 25 drops straight to 20.
  stats.speed = far ? std::min(std::max(stats.speed + kCatchUp, kLeastChaseSpeed), globals.SPEEDLIMIT)
                    : std::min(std::max(stats.speed - kBrake, cruiseSpeed), kMostSpeed);
  boost->SetActive(far);
}

void Patches::Sail() {
  if (allowCannonRotation) AimCannon();
  const bool underWay = patrol.movingLeft || allowCannonRotation;
  if (!patrol.Advance(object, underWay ? stats.speed * kPointsPerFrame * DeltaTime() : 0)) return;
  SetRootScaleX(-patrol.Side());
  boost->object.SetScaleX(-patrol.Side());
  // The bone and targetAngle are reset together, so aiming starts afresh from straight up on the
  // new side.
  cannonBone.SetRotation(0);
  targetAngle = 0;
}

/// It follows the plane only through the quarter between the bow and straight up.
void Patches::AimCannon() {
  const float towardsPlayer = WrapDegrees(90 - AimAtPlayer(cannonBone.WorldPosition()));
  targetAngle = Globals::MoveAngleTowards(targetAngle, towardsPlayer, kCannonDegreesPerSecond * DeltaTime());
  const float towardsBow = patrol.movingLeft ? 360 - targetAngle : targetAngle;
  // Outside the quarter targetAngle keeps following the plane but the bone holds still: sailing
  // left, 300 gives 60 and turns it, while 240 gives 120 and does not.
  if (towardsBow < 90) cannonBone.SetRotation(towardsBow);
}

void Patches::ShootGun() {
  if (++fireCount % 2 == 0) PlaySoundAt("trigger", Position());
  const auto fire = [this](std::string_view gun, EnemyShot shot) {
    const Bone muzzle = enemySprite->FindBone(gun);
    shot.from = muzzle.WorldPosition();
    shot.heading = muzzle.WorldHeading();
    shot.picture = "patches_shots/cannonball";
    return FireEnemyBullet(shot) != nullptr;
  };
  const float damage = stats.bulletDamage;
  // The second gun fires only after a first shot that succeeded. Both balls fly 1000_pt a second,
  // the second for 3 seconds instead of 2. The empty start is filled in by the lambda from the
  // muzzle bone.
  if (fire("gun", {.from = {}, .range = 2000_pt, .seconds = 2, .damage = 2 * damage, .radius = 125_pt, .scale = 2}) &&
      _bossPhase2) {
    fire("gun2", {.from = {}, .range = 3000_pt, .seconds = 3, .damage = 1.5f * damage, .radius = 90_pt});
  }
}

void Patches::ShootMissile() {
  allowCannonRotation = true;
  // Upwards, on the side that the boat faces.
  const float aim = AimAtPlayer(Position());
  const HomingMissile* missile =
      LaunchHomingMissile({.from = BonePosition("missile"),
                           .heading = patrol.movingLeft ? std::clamp(aim, 90.0f, 180.0f) : std::min(aim, 90.0f),
                           .damage = stats.missileDamage,
                           .speed = _missileSpeed,
                           .homingMultiplier = _missileTurnSpeed,
                           .radiusSQ = 90_pt,
                           .picture = "patches_shots/swordfish"});
  if (!missile) return;
  // Reached only when a missile was launched: ten launches add 1 to the speed and 0.5 to the
  // turning of later ones.
  _missileSpeed += 0.1f;
  _missileTurnSpeed += 0.05f;
  PlaySound(AudioType::Explosion, "explosion");
  PlaySoundAt("flying", missile->Position());
}

void Patches::ShootMine() const {
  LayMine({.from = BonePosition("mine"), .damage = kMineDamage, .lifetime = kMineSeconds});
}

void Patches::Destroy() {
  if (Mission().missionType == MissionType::KillShips && (IsTrainingGame() || IsSurvivalGame()) && IsPlayerFlying()) {
    Mission().AddPoint();
  }
  scheduleUpdate = false;
  healthBar->SetActive(false);
  boost->SetActive(false);
  enemySprite->Play("deathStart");
  enemySprite->Queue("death");
  Explode(ExplosionTypeBoss, Position(), 0.5f, 1, 150_pt);
  // Enemy::Destroy waits for the 15 seconds of sinking; scheduleUpdate is already off, so the
  // wreck does not sail on meanwhile.
  MoveBy(object, {0, -100_pt}, kSinkSeconds).Play().Call([this] { Enemy::Destroy(); });
  LeaveListAtEndOfFrame();
  Run(PlayExplosions(kLastBurst));
}

}  // namespace ww
