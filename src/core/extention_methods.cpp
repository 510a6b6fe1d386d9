/*
 * Carries out the shorthands by reading an object's present state, changing the named part and
 * writing the whole back. Opacity comes on two scales: sprites and graphics take 0 to 255 and are
 * divided down, while skeletons take 0 to 1 directly. Fades and blinks are handed back as
 * sequences, so the caller can control them.
 */
#include "core/extention_methods.h"

namespace ww {
inline namespace ExtentionMethods {
namespace {

constexpr float kOpaque = 255;

// The member pointer picks the axis, so one body serves x, y and z. The check for NaN comes first,
// which leaves the object untouched by such a value.
void SetWorldCoordinate(ObjectRef target, float Vec3::*coordinate, float value) {
  if (std::isnan(value)) return;
  Vec3 position = target.Get()->Position();
  position.*coordinate = value;
  target.Get()->SetPosition(position);
}

}  // namespace

void SetLocalPosition(ObjectRef target, float x, float y) {
  target.Get()->SetLocalPosition({x, y, target.Get()->LocalPosition().z});
}
void SetLocalPositionX(ObjectRef target, float x) { target.Get()->SetLocalX(x); }
void SetLocalPositionY(ObjectRef target, float y) { target.Get()->SetLocalY(y); }
void SetLocalPositionZ(ObjectRef target, float z) {
  target.Get()->SetLocalPosition({target.Get()->LocalPosition().xy(), z});
}

void SetWorldPosition(ObjectRef target, float x, float y) {
  target.Get()->SetPosition({x, y, target.Get()->Position().z});
}
void SetWorldPositionX(ObjectRef target, float x) { SetWorldCoordinate(target, &Vec3::x, x); }
void SetWorldPositionY(ObjectRef target, float y) { SetWorldCoordinate(target, &Vec3::y, y); }
void SetWorldPositionZ(ObjectRef target, float z) { SetWorldCoordinate(target, &Vec3::z, z); }

// Scales without clamping: 255 gives 1 and 51 gives 0.2.
void SetOpacity(Sprite& sprite, float opacity) { sprite.color.a = opacity / kOpaque; }

void SetOpacity(Skeleton& skeleton, float value) { skeleton.tint.a = value; }

void SetOpacity(Object& object, float opacity) {
  if (Graphic* graphic = object.Get<Graphic>()) graphic->tint.a = opacity / kOpaque;
}

Sequence DOFade(Skeleton& skeleton, float value, float duration) {
  return FadeTintTo(&skeleton, value, duration).Ease(kLinear).Play();
}

// With a duration of 0.4 the object is hidden for 0.2 seconds, then shown for 0.2. Completed
// rounds therefore end with it visible.
Sequence DoBlink(ObjectRef target, float duration, int numberOfBlinks) {
  Object& object = *target.Get();
  return Sequence(object)
      .Call([&object] { object.SetActive(false); })
      .Wait(duration / 2)
      .Call([&object] { object.SetActive(true); })
      .Wait(duration / 2)
      .Loop(numberOfBlinks);
}

}  // namespace ExtentionMethods

Vec3 VectorClamp::Clamp(Vec3 vec, Vec3 minVec, Vec3 maxVec) {
  // The minimum is tested first, which settles crossed bounds: with least 5 and most 3, a value of
  // 2 gives 5 and a value of 6 gives 3.
  const auto clamp = [](float value, float least, float most) { return value < least ? least : std::min(value, most); };
  return {clamp(vec.x, minVec.x, maxVec.x), clamp(vec.y, minVec.y, maxVec.y), clamp(vec.z, minVec.z, maxVec.z)};
}

}  // namespace ww
