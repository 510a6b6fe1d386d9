#pragma once

#include "engine/engine.h"

// Shorthands on scene objects. Plain rotation and scale are `Object`'s own: `SetRotation`, `Rotation`, `SetScale`,
// `SetScaleX` and `SetScaleY`.
namespace ww {
inline namespace ExtentionMethods {

// Each keeps the coordinates that it does not name.
void SetLocalPosition(ObjectRef target, float x, float y);
void SetLocalPositionX(ObjectRef target, float x);
void SetLocalPositionY(ObjectRef target, float y);
void SetLocalPositionZ(ObjectRef target, float z);
void SetWorldPosition(ObjectRef target, float x, float y);
// These three ignore a value that is not a number.
void SetWorldPositionX(ObjectRef target, float x);
void SetWorldPositionY(ObjectRef target, float y);
void SetWorldPositionZ(ObjectRef target, float z);
inline float GetWorldPositionX(ObjectRef target) { return target.Get()->Position().x; }
inline float GetWorldPositionY(ObjectRef target) { return target.Get()->Position().y; }

/// From 0 to 255, on the sprite's colour.
void SetOpacity(Sprite& sprite, float opacity);
/// From 0 to 1, on the skeleton's tint.
void SetOpacity(Skeleton& skeleton, float value);
/// From 0 to 255, on the tint of the object's graphic if it has one.
void SetOpacity(Object& object, float opacity);
/// Fades the skeleton's tint at a steady rate.
Sequence DOFade(Skeleton& skeleton, float value, float duration);

constexpr Vec2 GetMidPoint(Vec2 a, Vec2 b) { return (a + b) / 2; }

/// Each blink hides the object for half of `duration` and shows it for the other half. Kill the result to stop it.
Sequence DoBlink(ObjectRef target, float duration, int numberOfBlinks = Sequence::kForever);

}  // namespace ExtentionMethods

struct VectorClamp {
  /// Per component. Where the bounds cross, a value below the minimum gets the minimum.
  static Vec3 Clamp(Vec3 vec, Vec3 minVec, Vec3 maxVec);
};

}  // namespace ww
