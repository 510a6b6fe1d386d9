/*
 * Answers point tests and bounds through the object's placement, as an empty shape while not
 * running.
 */
#include "engine/scene/collider.h"

namespace ww {

bool BoxCollider::Contains(Vec2 point) const {
  // A placement flattened by zero scale cannot be undone, so it contains nothing.
  return IsRunning() && object.WorldPlacement().Determinant() != 0 && box.Contains(object.ToLocal(point));
}

Rect BoxCollider::Bounds() const { return IsRunning() ? object.WorldPlacement().ApplyToRect(box) : Rect{}; }

}  // namespace ww
