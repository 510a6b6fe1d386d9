/*
 * Tosses a torpedo up, lets it fall to the water and float, then thrusts it out past the ceiling.
 * Here gravity is the upward speed: Update changes it by thrust or through Drift, then moves the
 * object by it. Create must store the booster before Init can switch it off, and the wake-up timer
 * starts in PlayRotateAnim.
 */
#include "enemies/attacks/water_missile.h"

#include "core/globals.h"
#include "enemies/steering.h"

namespace ww {
namespace {
constexpr float kFloatingDepth = 50_pt;
/// Above the ceiling.
constexpr float kExitHeight = 3;

// Speeds are in points per frame, and their changes are per second.
constexpr float kTossSpeed = 6.5f;
constexpr float kBobSpeed = 3;
constexpr float kGravity = 4.5f;
constexpr float kBuoyancy = 6;
constexpr float kThrust = 12;
}  // namespace

WaterMissile& WaterMissile::Create(ObjectRef parent) {
  Assembly assembly;
  auto& missile = Build<WaterMissile>("WaterMissile", parent, "enemy_shots/torpedo");
  missile.boost = &missile.AddBoost();
  return missile;
}

void WaterMissile::Init() {
  gravity = kTossSpeed;
  duration = 12;
  damage = 10;
  radiusSQ = 90_pt;
  attackMode = false;
  boost->SetActive(false);
  EnemyMissile::Init();
  RemoveAfterDuration();
}

void WaterMissile::PlayRotateAnim(float heading, float seconds) {
  After(schedulerId, kSleepSeconds, [this] { TurnOnAttackMode(); });
  RotateTo(object, heading, seconds).Play(tweenId);
}

void WaterMissile::TurnOnAttackMode() {
  missileSprite->picture = "enemy_shots/torpedoArmed";
  boost->SetActive(true);
  attackMode = true;
}

void WaterMissile::Update() {
  if (!scheduleUpdate || DeltaTime() == 0) return;
  if (attackMode) {
    gravity += kThrust * DeltaTime();
  } else {
    Drift();
  }
  object.Translate(Vec2{horizontalVelocity, gravity} * (kPointsPerFrame * DeltaTime()));
  if (Position().y > globals.UPPERBOUNDARY + kExitHeight) RemoveMissile();
}

// Above the floating line it only falls: the toss of 6.5 loses 4.5 a second and turns downwards
// after about 1.4 seconds. Below the line the floor of 3 cancels the fall at once, and the
// sideways speed halves on each frame.
void WaterMissile::Drift() {
  gravity -= kGravity * DeltaTime();
  if (Position().y >= Globals::LOWERBOUNDARY - kFloatingDepth) return;
  gravity = std::max(gravity, kBobSpeed) + kBuoyancy * DeltaTime();
  horizontalVelocity /= 2;
}

}  // namespace ww
