#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/assets/baked_format.h"
#include "engine/base/math.h"
#include "engine/render/bitmap.h"

namespace ww {

/// A still picture, which lasts as long as the program, or a piece of a rig, which lasts as long as its rig. It holds
/// no pixels: the renderer reads them when it first draws the picture, and may drop them again.
struct PictureData {
  using StripTaker = std::function<void(const Bitmap& strip, int top)>;

  bool IsEmpty() const { return image.width == 0; }
  /// As painted.
  Vec2 PixelSize() const { return {static_cast<float>(image.width), static_cast<float>(image.height)}; }
  /// Halved `level` times, within a rim of `baked::kRim`. Throws `DataError` when the atlas is missing or damaged.
  Bitmap ReadPixels(int level = 0) const;
  /// The same pixels a few rows at a time, since touching new memory for all of them costs more than unpacking them.
  void ReadStrips(int level, const StripTaker& take) const;

  std::string name;
  /// Null for the plain white of `Picture::Solid`.
  const std::string* atlasPath = nullptr;
  baked::Image image;
  /// In units at scale 1, about its pivot.
  Rect bounds;
  /// The nine-slice border in units: left, top, right, bottom.
  std::array<float, 4> border{};
  /// Its left and right edges are padded with each other, so copies side by side show no seam.
  bool tiled = false;
};

}  // namespace ww
