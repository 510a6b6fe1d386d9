/*
 * Draws a lightning bolt over a hidden Laser that does the hit test and the damage. Init cancels
 * whatever is running, shows the thin warning and switches the laser on half a second later.
 * RotateLightning turns the laser over time, and LateUpdate copies its position, angle and current
 * length to the bolt and places the spark. SwitchOff stops all this but leaves the component
 * active.
 */
#include "enemies/attacks/thunder_attack.h"

#include "core/audio_manager.h"
#include "enemies/attacks/laser.h"
#include "enemies/steering.h"

namespace ww {
namespace {
constexpr Laser::Settings kBeam{.damage = 7.5f, .scale = {40, 0.75f}, .shrinks = true};
constexpr float kWarningSeconds = 0.5f;
constexpr float kFanDegrees = 45;
constexpr int kSortingOrder = 10;
/// A bolt cut to less than this x scale is sparking on the plane.
constexpr float kSparkingScale = 20;
constexpr float kWarningThickness = 0.25f;
constexpr int kFramesPerFlicker = 3;
/// In widths of the picture; no small multiple of it is whole, so the bolt never seems to stand still.
constexpr float kFlickerJump = 0.382f;
}  // namespace

ThunderAttack& ThunderAttack::Create(ObjectRef parent) {
  Assembly assembly;
  ThunderAttack& thunder = NewObject("ThunderAttack", parent).Add<ThunderAttack>();
  thunder.laserObj = &Laser::Create(thunder);
  // Only the drawing is hidden; the laser's own Update still tests and burns.
  thunder.laserObj->laser->visible = false;
  thunder.lightning = &thunder.object.AddChild<Sprite>("Bolt", "enemy_shots/bolt");
  thunder.lightning->SetSorting(SortingLayer::kEnemies, kSortingOrder);
  thunder.endEffect = &thunder.object.AddChild<Skeleton>("Spark", "thunder_spark", "zapperAttack");
  thunder.endEffect->SetSorting(SortingLayer::kPlayer, kSortingOrder);
  thunder.endEffect->object.SetScale(0.75f);
  thunder.SetActive(false);
  return thunder;
}

void ThunderAttack::Init() {
  SwitchOff();
  SetActive(true);
  laserObj->Init(kBeam);
  warning = true;
  After(schedulerId, kWarningSeconds, [this] {
    warning = false;
    laserObj->SetIsActive(true);
  });
}

void ThunderAttack::SetLaserPosition(Vec2 position) { laserObj->SetPosition(position); }

void ThunderAttack::SetLaserRotation(float angle) {
  // With a _lightningNumber of 2 and an angle of 30 this gives 360 - 120 = 240 degrees.
  laserObj->SetLaserRotation(360 - (kFanDegrees * static_cast<float>(_lightningNumber) + angle));
}

void ThunderAttack::RotateLightning(float time, float totalAngle) {
  // Read at the call, so the rotation must be set first. From 270, with a totalAngle of 30 and a
  // time of 4, the bolt waits half a second, goes to 300 in two seconds, jumps to 330, returns to
  // 300 in two more and switches off.
  const float start = laserObj->GetLaserRotation();
  const float turn = start + totalAngle;
  Sequence(schedulerId)
      .Wait(kWarningSeconds)
      .Then(Sweep(start, turn, time / 2))
      .Then(Sweep(turn + totalAngle, turn, time / 2))
      .Call([this] { SwitchOff(); });
}

Tween ThunderAttack::Sweep(float from, float to, float seconds) {
  return Interpolate(from, to, seconds, [this](float angle) { laserObj->SetLaserRotation(angle); });
}

void ThunderAttack::SwitchOff() {
  schedulerId.Kill();
  warning = false;
  laserObj->SetIsActive(false);
  DeactivateZapperEffect();
}

void ThunderAttack::LateUpdate() {
  const bool isOn = laserObj->IsOn();
  const float lengthScale = laserObj->GetLaserScale().x;
  lightning->visible = isOn || warning;
  lightning->tiledWidth = lengthScale * Laser::kLengthPerScale;
  lightning->SetPosition(laserObj->Position());
  lightning->object.SetRotation(laserObj->GetLaserRotation());
  lightning->object.SetScaleY(isOn ? 1 : kWarningThickness);
  if (DeltaTime() > 0 && FrameCount() % kFramesPerFlicker == 0) {
    // From 0 the offsets run 0.382, 0.764, 0.146, as the remainder keeps them below one width.
    lightning->scroll = std::fmod(lightning->scroll + kFlickerJump, 1.0f);
  }

  // Cut short by a plane 10 units away, the scale is 14.2 and it sparks; uncut it is 40 and does
  // not.
  const bool sparks = isOn && lengthScale < kSparkingScale;
  // Tested before the effect is switched below, so the sound plays once each time the sparking
  // starts.
  if (sparks && !endEffect->IsActive()) PlaySound(AudioType::Explosion, "Spark");
  endEffect->SetActive(sparks);
  endEffect->SetPosition(PlayerPosition());
}

}  // namespace ww
