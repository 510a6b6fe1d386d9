#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ww {

/// A shape to test points against, in world coordinates. One that is not running is empty.
class Collider : public Component {
 public:
  /// Whether the point lies in the shape itself.
  virtual bool Contains(Vec2 point) const = 0;
  /// The axis-aligned box round the shape.
  virtual Rect Bounds() const = 0;
};

/// A box that moves, turns and scales with its object.
class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec2 size, Vec2 centre = {}) : box(Rect::Around(centre, size)) {}

  bool Contains(Vec2 point) const override;
  Rect Bounds() const override;

  Rect box;
};

}  // namespace ww
