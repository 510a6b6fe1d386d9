#pragma once

#include "engine/render/draw_list.h"

namespace ww {

/// The interface's reference size. A canvas is this large on one axis and at least this large on the other.
constexpr Vec2 kReferenceSize{960, 600};

/// Makes its subtree part of the interface: drawn over the world in tree order, y up. An outermost canvas is a root
/// object that covers the screen. A nested one only lifts its subtree to another `order`.
class Canvas : public Component {
 public:
  explicit Canvas(int order = 0);
  static Canvas& Create(std::string_view name, int order = 0);

  /// The screen in canvas units: 1067 x 600 at 16:9, 960 x 720 at 4:3.
  static Vec2 Size();
  static float PixelsPerUnit();
  /// A pixel as a canvas position from the bottom left.
  static Vec2 FromScreen(Vec2 pixel) { return pixel / PixelsPerUnit(); }

  /// Covers the screen anew, if outermost. The world calls it on a resize.
  void Fit();

  /// Higher is drawn later and gets the pointer first; ties go by tree order.
  int order;
  bool takesPointer = true;

 private:
  void OnCreate() override { Fit(); }
};

/// Multiplies the colour of all graphics on and below its object, which stay active. `FadeTo` works on it.
/// At alpha 0 nothing in it takes the pointer.
class CanvasGroup : public Tinted {
 public:
  /// Off: its targets still stop the pointer but do not answer.
  bool interactable = true;
  /// Off: the pointer passes through.
  bool blocksPointer = true;
  float greyscale = 0;
};

/// A picture stretched over its object's rectangle, nine-sliced if it has a border. An object without a size takes
/// the picture's.
class Image : public Graphic {
 public:
  explicit Image(Picture picture = Picture::Solid(), Color color = kWhite);

  Rect LocalBounds() const override { return object.LocalRect(); }
  void Draw(DrawList& list) const override;

  Picture picture;
  /// Fits the picture inside the rectangle instead of stretching it.
  bool preserveAspect = false;
  float fillAmount = 1;
  FillDirection fillDirection = FillDirection::kRight;
};

/// One running object of the interface, with what the groups and canvases above it (and on it) add up to.
struct InterfaceItem {
  Object* object;
  int order;
  Color color;
  float greyscale;
  bool takesPointer;
  bool interactable;
};

/// Lists the interface back to front, for drawing and for the pointer.
void CollectInterface(std::vector<InterfaceItem>& items);

}  // namespace ww
