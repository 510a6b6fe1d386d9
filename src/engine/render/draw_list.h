#pragma once

#include <span>

#include "engine/assets/picture.h"
#include "engine/render/graphic.h"

namespace ww {

struct Paint {
  Color color = {};
  Blend blend = Blend::kNormal;
  float greyscale = 0;
};

/// The way a partly filled picture grows. "Around" is clockwise from the top.
enum class FillDirection : std::uint8_t { kRight, kLeft, kUp, kDown, kAround };

/// A cross-section of a strip, in world coordinates. The picture's top runs along `upper`.
struct StripRib {
  Vec3 upper;
  Vec3 lower;
  Color upperColor = {};
  Color lowerColor = {};
  /// Across the picture, 0 to 1.
  float along = 0.5f;
};

/// Collects one frame's geometry from the graphics, which arrive already sorted. Drawing no picture does nothing.
class DrawList {
 public:
  /// The graphic's colour, tint, blend and greyscale, under those of the canvas groups above it.
  Paint PaintOf(const Graphic& graphic) const;

  /// The whole picture at its own size, with its pivot on the placement's origin.
  void Add(Picture picture, const Placement& placement, const Paint& paint);
  /// Stretched over `area`, which is in the placement's coordinates; a picture with a border is nine-sliced.
  void AddStretched(Picture picture, const Rect& area, const Placement& placement, const Paint& paint);
  /// Likewise, but only `amount` (clamped to 0 to 1) of it.
  void AddFilled(Picture picture, const Rect& area, FillDirection direction, float amount, const Placement& placement,
                 const Paint& paint);
  /// Repeated along x to cover `area`, shifted left by `scroll` widths.
  void AddTiled(Picture picture, const Rect& area, float scroll, const Placement& placement, const Paint& paint);
  void AddStrip(Picture picture, std::span<const StripRib> ribs, const Paint& paint);
};

}  // namespace ww
