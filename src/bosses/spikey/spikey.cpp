/*
 * Drives a boss that chases the plane, fires quills from its side guns and, every five seconds,
 * charges a spread of three burrs. Each Tick sets the speed by distance, turns the body, judges
 * the guns and then moves. Tick only permits the quills, through allowShooting; the shots
 * themselves come from animation events, which call ShootSideGun and HandleBossChargeShot. While
 * _charge is set, the side guns are held.
 */
#include "bosses/spikey/spikey.h"

#include "core/audio_manager.h"
#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "core/events.h"
#include "core/globals.h"
#include "core/observer.h"
#include "enemies/attacks/enemy_effects.h"
#include "enemies/attacks/enemy_fire.h"
#include "enemies/end_of_frame.h"
#include "enemies/enemy_fall.h"
#include "enemies/steering.h"
#include "player/input/input_controller.h"

namespace ww {
namespace {
constexpr int kBossNumber = 1;
constexpr int kWreckType = 3;
constexpr float kScale = 0.35f;
constexpr float kEntryDistance = 800_pt;
constexpr float kSpeedBonus = 3;
// On the body, before its scale.
constexpr Vec2 kNozzle{-4.1f, 0};
constexpr Vec2 kTurretMuzzle{5.2f, -2.5f};

// Like kFiringRangeSquared, these are held against squared distances. The firing limit is the
// largest, so the guns can open while the boss is still catching up.
constexpr float kFarSquared = 13000_pt;
constexpr float kNearSquared = 2500_pt;
constexpr float kSlowestCruise = 4;
constexpr float kFastestCruise = 6;
// Changes of speed, each frame.
constexpr float kCatchUp = 0.3f;
constexpr float kBrake = 0.65f;
constexpr float kTrim = 0.5f;
constexpr float kDegreesPerTurnSpeed = 50;
constexpr float kOutsideClimbFactor = 0.25f;

constexpr float kFiringCone = 5;
constexpr float kFiringRangeSquared = 20000_pt;
constexpr float kBulletRange = 3000_pt;
constexpr float kFlightSecondsPerBulletSpeed = 0.25f;

constexpr float kChargePeriod = 5;
constexpr float kChargeRecovery = 1;
constexpr float kChargeSpread = 10;
constexpr int kDashLessons = 3;
constexpr int kDashAlreadyTaught = 5;

float SpeedChange(float distanceSquared, float speed) {
  if (distanceSquared > kFarSquared) return kCatchUp;
  // Below zero it backs away.
  if (distanceSquared < kNearSquared) return -kBrake;
  if (speed < kSlowestCruise) return kTrim;
  return speed > kFastestCruise ? -kTrim : 0;
}

/// A hidden one-shot at the turret's muzzle, which plays each time it is shown.
Object& AddMuzzleEffect(Object& body, std::string_view animation) {
  Skeleton& effect = body.AddChild<Skeleton>(animation, "spikey_charge", animation, kOnce);
  effect.SetSorting(SortingLayer::kEnemies, 2);
  effect.object.SetLocalPosition(kTurretMuzzle);
  effect.SetActive(false);
  return effect.object;
}
}  // namespace

Spikey& Spikey::Create() {
  Assembly assembly;
  Spikey& spikey = NewObject("Spikey").Add<Spikey>();
  spikey.BuildBody({.rig = "spikey", .animation = "idleBoss", .scale = kScale, .healthBarAt = Vec2{0, -75_pt}});
  spikey.enemySprite->SetMix("idleBoss", "shootEnemyPlane6", 0.1f);
  spikey.enemySprite->SetMix("shootEnemyPlane6", "idleBoss", 0.1f);

  Object& body = spikey.enemySprite->object;
  spikey.flame = &AddThruster(body, kNozzle, 6);
  spikey.turret = &body.AddChild<Skeleton>("Turret", "spikey_turret");
  spikey.turret->SetSorting(SortingLayer::kEnemies, 1);
  spikey.chargeAnimationObject = &AddMuzzleEffect(body, "charge");
  spikey.bulletFlash = &AddMuzzleEffect(body, "flash");
  return spikey;
}

void Spikey::SetUp() {
  InitBossStats(kBossNumber);
  baseStats.bulletSpeed = 10;
  stats.bulletSpeed = baseStats.bulletSpeed + kSpeedBonus;
  stats.speed += kSpeedBonus - Globals::enemySpeedMultiplier;
  enemyCollisionRadius = 1.7f;
  explosionType = ExplosionTypeBoss;
  allowFollow = allowDeathParticles = allowPushBack = scheduleUpdate = true;

  const auto upright = [this] { return enemySprite->object.Scale().y > 0; };
  // The muzzle depends on the sign of the body's y scale: shootright uses burstleft while it is
  // positive and burstright once it is flipped. The event below does the reverse, so the two never
  // share a muzzle in one pose.
  OnAnimationEvent("shootright", [this, upright] { ShootSideGun(upright()); });
  OnAnimationEvent("shootleft", [this, upright] { ShootSideGun(!upright()); });
  // ChargeShot only starts the turret's animation; this event in it looses the burrs.
  turret->OnEvent(*this, "shoot", [this] { HandleBossChargeShot(); });
  Every(schedulerId, kChargePeriod, kChargePeriod, [this] { ChargeShot(); });

  PlaySound(AudioType::Enemy, "spikyIntro");
  // A saved 1 starts the count at 0, so the first three volleys teach and the fourth turns the
  // dash on. Otherwise it starts at 5, past the limit of 3, and the first volley does so.
  Save().dashTutorialTime = Saved().GetInt(keys::kDashTutorial, 0) == 1 ? 0 : kDashAlreadyTaught;
  EnterBesidePlayer(kEntryDistance, RandomRange(0, kEntryDistance));
  ReportPosition();
}

void Spikey::Tick() {
  if (!scheduleUpdate) return;
  SetUpdateVariables();
  HandleRotation();
  HandleShooting();
  HandleMovement();
  KeepUpright(enemySprite->object, kScale);
}

void Spikey::SetUpdateVariables() {
  ReportPosition();
  const float distanceSquared = DistanceSquared(Position(), PlayerPosition());
  flame->SetActive(distanceSquared > kFarSquared);
  // Nothing bounds the speed, so it must not pile up while the dash lesson all but stops time.
  stats.speed += SpeedChange(distanceSquared, stats.speed) * TimeScale();
}

void Spikey::HandleRotation() {
  if (!allowFollow || !allowRotation) return;
  const float heading =
      _info ? Globals::CalcAngle(Position(), PlayerPosition() + _info->sInfo.position) - 180 : AimAtPlayer(Position());
  BankTowards(enemySprite->object, heading, kDegreesPerTurnSpeed * stats.turnSpeed);
}

void Spikey::HandleShooting() {
  const bool inPosition = !_charge && FacesPlayer(enemySprite->object, kFiringCone) &&
                          DistanceSquared(Position(), PlayerPosition()) < kFiringRangeSquared;
  // The exchange stores the new answer and yields the old one, so the loop starts on the frame
  // that the boss comes into position and is not restarted on those after it.
  if (!std::exchange(allowShooting, inPosition) && inPosition) enemySprite->Play("shootEnemyPlane6", kLoop);
}

void Spikey::HandleMovement() {
  const Vec2 at = Position();
  const bool outside = at.y < Globals::LOWERBOUNDARY || at.y > globals.UPPERBOUNDARY;
  const Vec2 course = Direction(Course()) * Vec2{1, outside ? kOutsideClimbFactor : 1};
  // Height above the upper limit is cut off before the step is added; below the lower limit
  // nothing is cut. On either side the step keeps its full width but only a quarter of its height.
  SetPosition(Vec2{at.x, std::min(at.y, globals.UPPERBOUNDARY)} +
              course * (stats.speed * kPointsPerFrame * DeltaTime()));
}

void Spikey::ShootSideGun(bool left) {
  // The animation can go on looping after the aim is lost, so its events are ignored here.
  if (!allowShooting) return;
  // Here bulletSpeed gives a flight time: the 13 from SetUp makes 13 * 0.25 = 3.25 seconds, and a
  // larger value a slower quill.
  const Bullet* bullet = FireEnemyBullet({.from = BonePosition(left ? "burstleft" : "burstright"),
                                          .heading = Course(),
                                          .range = kBulletRange,
                                          .seconds = stats.bulletSpeed * kFlightSecondsPerBulletSpeed,
                                          .damage = stats.bulletDamage,
                                          .picture = "spikey_shots/quill"});
  if (bullet) PlaySound(AudioType::Enemy, "spikyShoot", 0.7f);
}

void Spikey::ChargeShot() {
  _charge = true;
  enemySprite->PlayThenLoop("Charge", "idleBoss");
  // Hidden now, so that showing it after the volley plays it again.
  bulletFlash->SetActive(false);
  chargeAnimationObject->SetActive(true);
  turret->Play("shoot2");
}

void Spikey::HandleBossChargeShot() {
  if (!IsSurvivalGame()) TeachDash();
  chargeAnimationObject->SetActive(false);
  for (const float spread : {-kChargeSpread, 0.0f, kChargeSpread}) {
    const Bullet* bullet = FireEnemyBullet({.from = chargeAnimationObject->Position(),
                                            .heading = Course() + spread,
                                            .range = 2600_pt,
                                            .damage = stats.bulletDamage,
                                            .radius = 120_pt,
                                            .picture = "spikey_shots/burr"});
    if (!bullet) return;
    object.Translate(Direction(-Course()) * 5_pt);
    PlaySound(AudioType::Enemy, "ZadavaRezFall", 0.5f);
  }
  bulletFlash->SetActive(true);
  After(schedulerId, kChargeRecovery, [this] { DisableChargeShot(); });
}

void Spikey::TeachDash() {
  if (Save().dashTutorialTime >= kDashLessons) return InputController::instance->SetDash(true);
  ++Save().dashTutorialTime;
  Observer::DispatchCustomEvent(events::kDashTutorial);
  // Cleared at the first lesson, so a later SetUp that reads this 0 skips the lessons.
  Saved().SetInt(keys::kDashTutorial, 0);
}

void Spikey::Destroy() {
  // Put off so that the boss lasts out the frame. The wreck is made from this enemy, and so comes
  // before Enemy::Destroy.
  AtEndOfFrame(*this, [this] {
    if (allowDeathParticles) EnemyFall::Create().InitFallEnemy(*this, kWreckType);
    Enemy::Destroy();
  });
}

}  // namespace ww
