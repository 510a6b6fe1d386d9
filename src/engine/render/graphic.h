#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace ww {

class DrawList;
struct PictureData;

/// Back to front.
enum class SortingLayer : std::uint8_t {
  kBackground,
  kPropLayer4,
  kPropLayer3,
  kPropLayer2,
  kPropLayer1,
  kDefault,
  kEnemies,
  kPlayer,
  kForeground,
};

/// `kOpaque` is `kNormal` for a picture without a translucent pixel: drawn at full alpha, it replaces what lies beneath
/// instead of blending with it, which costs software GL much less.
enum class Blend : std::uint8_t { kNormal, kAdd, kScreen, kOpaque };

/// A component with colours that tweens can change. The two multiply, so a hit flash or a fade on `tint` leaves
/// `color` alone. A tint is drawn as coloured light (see `AsLight`), so even pure red leaves some of every colour.
class Tinted : public Component {
 public:
  Color color;
  Color tint;
};

/// Something drawn. In the world it is sorted by layer, then order, then far before near, then tree order; under a
/// `Canvas` it is drawn in tree order, in canvas units.
class Graphic : public Tinted {
 public:
  SortingLayer sortingLayer = SortingLayer::kDefault;
  int sortingOrder = 0;
  Blend blend = Blend::kNormal;
  /// 0 is full colour, 1 is grey.
  float greyscale = 0;
  /// Off stops only the drawing: a skeleton goes on animating.
  bool visible = true;

  void SetSorting(SortingLayer layer, int order = 0) {
    sortingLayer = layer;
    sortingOrder = order;
  }

  /// In the object's own coordinates. Right at any moment, with or without a window.
  virtual Rect LocalBounds() const = 0;
  Rect WorldBounds() const { return object.WorldPlacement().ApplyToRect(LocalBounds()); }
  /// Running, visible, not left out by the main camera, and within its view.
  bool IsInView() const;

  /// Only reads: a run is the same whether or not it is drawn.
  virtual void Draw(DrawList& list) const = 0;
  /// Each picture that it would draw as it stands, placed in the world or its canvas, and its size there in units
  /// before that placement: so that art can be unpacked before it is first seen. Not every kind tells.
  using PictureVisitor = std::function<void(const PictureData& picture, const Placement& placement, Vec2 size)>;
  virtual void ForEachPicture(const PictureVisitor& /*visit*/) const {}

  const Graphic* AsGraphic() const final { return this; }
};

}  // namespace ww
