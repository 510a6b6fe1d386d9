/*
 * Flies a missile along its own heading, turning it towards the plane while homing lasts. Init
 * starts the homing and its timer, Update steers and then moves, and ResetValues readies the
 * missile for the next launch.
 */
#include "enemies/attacks/homing_missile.h"

#include "enemies/attacks/enemy_effects.h"
#include "enemies/steering.h"

namespace ww {
namespace {
constexpr float kDegreesPerSecond = 50;
constexpr float kWideRadiusSQ = 0.7f;
/// The flame starts this far inside the tail.
constexpr float kNozzleInset = 0.1f;
}  // namespace

HomingMissile& HomingMissile::Create(ObjectRef parent) {
  Assembly assembly;
  auto& missile = Build<HomingMissile>("HomingMissile", parent, "enemy_shots/rocket");
  missile.boost = &missile.AddBoost();
  missile.trail = &AddSmoke(missile.boost, 0.35f, Color::Hex(0xf1edff, 0.7f)).object;
  missile.trail->SetActive(false);
  missile.decorations = &NewObject("Decorations", missile);
  return missile;
}

void HomingMissile::Init() {
  if (hasHit) return;
  EnemyMissile::Init();
  isHoming = true;
  After(schedulerId, _homingDuration, [this] { StopHoming(); });
}

void HomingMissile::CreateWithHomingDuration(float homingDuration) {
  if (hasHit) return;
  // Set before Init, which reads it to start the timer.
  _homingDuration = homingDuration;
  Init();
  radiusSQ = kWideRadiusSQ;
}

void HomingMissile::ResetBoostPosition() { boost->SetLocalX(missileSprite->picture.Bounds().min.x + kNozzleInset); }

void HomingMissile::Update() {
  if (!scheduleUpdate) return;
  // The turn is limited in each frame: with a multiplier of 1, the usual two seconds of homing
  // allow 100 degrees at most, so a missile fired straight away from the plane cannot come all the
  // way round.
  if (isHoming) TurnTowards(object, AimAtPlayer(Position()), kDegreesPerSecond * homingMultiplier * DeltaTime());
  object.Translate(Direction(object.Rotation()) * (_speed * kUnitsPerSpeed * DeltaTime()));
}

void HomingMissile::ResetValues() {
  // The base goes first, because ResetBoostPosition measures the picture that it restores.
  EnemyMissile::ResetValues();
  _speed = kUsualSpeed;
  _homingDuration = kUsualHomingDuration;
  homingMultiplier = 1;
  trail->SetActive(false);
  EnableBoost();
  ResetBoostPosition();
  for (const auto& decoration : decorations->Children()) decoration->Destroy();
}

}  // namespace ww
