/*
 * Supplies the angle arithmetic for steering, along with screen shake and pointer lookup. Turning
 * a node combines the helpers: its rotation is folded, the heading to the point is measured, and
 * the folded difference between them gives the direction and the limit of the step.
 */
#include "core/globals.h"

#include "core/audio_manager.h"

namespace ww {

// The result is not wrapped: a heading of 90 gives 270, but -90 gives 450.
float Globals::CalcAngle(Vec2 from, Vec2 to) { return 360 - Heading(to - from); }

float Globals::GetAngle(Vec2 vector) { return std::atan2(vector.y, vector.x); }

float Globals::MoveAngleTowards(float current, float target, float maxDistanceDelta) {
  if (current == target) return current;
  const float direct = std::abs(target - current);
  const float around = 360 - direct;
  // From 350 to 10, direct is 340 and around is 20, so the sign is positive and the turn passes
  // through 360. The angles must be within 360 degrees of each other, or `around` turns negative.
  const float sign = (target > current) == (direct <= around) ? 1.0f : -1.0f;
  return WrapDegrees(current + sign * std::min({maxDistanceDelta, direct, around}));
}

// Truncation gives the sign of `a`: -7 and 3 leave -1, not 2.
float Globals::Modulus(float a, float b) { return a - b * std::trunc(a / b); }

float Globals::getCurrentAngle(ObjectRef node) { return getAngleDifference(node.Get()->Rotation(), 0); }

float Globals::getAngleOfTwoVectors(Vec2 from, Vec2 to) { return Heading(to - from); }

float Globals::getAngleDifference(float angle1, float angle2) {
  const float difference = angle1 - angle2;
  // One fold suffices for differences from -540 up to but excluding 540: 350 - 10 gives -20.
  if (difference >= 180) return difference - 360;
  return difference < -180 ? difference + 360 : difference;
}

void Globals::rotateNodeToPointLerp(float speed, ObjectRef node, Vec2 point) {
  const float current = getCurrentAngle(node);
  const float remaining = getAngleDifference(getAngleOfTwoVectors(node.Get()->Position(), point), current);
  // Taking the smaller amount prevents overshoot. At speed 90 and a frame of 0.1 seconds, a
  // remaining -30 becomes a step of -9.
  node.Get()->SetRotation(current + std::copysign(std::min(std::abs(remaining), speed * DeltaTime()), remaining));
}

void Globals::ShakeScreenFunc(ObjectRef node, float intensity, float shakeScreen) {
  constexpr float kJoltSeconds = 0.03f;
  if (!globals.screenShakeEnabled) return;
  // Read before the jolts start, so that the last move has the undisturbed place to return to.
  const Vec2 home = node.Get()->Position();
  const Vec2 jolt = Vec2{RandomValue() - 0.5f, 0.5f - RandomValue()} * intensity;
  MoveBy(node, jolt, kJoltSeconds).Play();
  MoveBy(node, -jolt, kJoltSeconds).Play();
  Sequence(*node.Get()).Wait(shakeScreen).Then(MoveTo(node, home, 0.01f));
}

std::vector<PointerTarget*> Globals::PointerOverUIObjects() { return InterfaceTargetsAt(GetInput().MousePosition()); }

void Globals::SetPauseSounds(bool muted) { Audio().SetMusicActive(muted); }

}  // namespace ww
