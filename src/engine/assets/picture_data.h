#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace ww {

/// One texture's worth of baked art. It holds no pixels: the renderer reads them when it first draws from the page,
/// and may drop them again. Images lie on a grid of 4 pixels with 8 between them, so two mipmaps are safe.
struct AtlasPage {
  /// Premultiplied RGBA bytes, top row first. Throws `DataError` when the file is missing or damaged.
  std::vector<std::uint8_t> ReadPixels() const;

  /// Counts up from 0 as pages become known, so it can index a table.
  int id = 0;
  int width = 0;
  int height = 0;
  /// Empty for the plain white page of `Picture::Solid`.
  std::string path;
};

/// A still picture or a piece of a rig. It and its page last as long as the program.
struct PictureData {
  std::string name;
  const AtlasPage* page = nullptr;
  /// Fractions of the page from its top left: `min` is the picture's top left corner, `max` its bottom right.
  Rect uv;
  /// In units at scale 1, about its pivot.
  Rect bounds;
  /// The nine-slice border in units: left, top, right, bottom.
  std::array<float, 4> border{};
  /// Its left and right edges are padded with each other, so copies side by side show no seam.
  bool tiled = false;
};

}  // namespace ww
