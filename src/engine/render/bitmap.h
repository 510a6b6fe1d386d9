#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace ww {

/// Premultiplied RGBA bytes in memory, top row first.
struct Bitmap {
  static constexpr int kChannels = 4;

  static Bitmap Clear(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(static_cast<size_t>(width) * height * kChannels)};
  }

  std::uint8_t* At(int x, int y) { return &bytes[(static_cast<size_t>(y) * width + x) * kChannels]; }
  const std::uint8_t* At(int x, int y) const { return &bytes[(static_cast<size_t>(y) * width + x) * kChannels]; }

  /// The colour under a screen point: pixels from the bottom left.
  Color ColorAt(Vec2 point) const {
    const std::uint8_t* pixel = At(std::clamp(static_cast<int>(point.x), 0, width - 1),
                                   std::clamp(height - 1 - static_cast<int>(point.y), 0, height - 1));
    return Color::Bytes(pixel[0], pixel[1], pixel[2], pixel[3]);
  }

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;
};

}  // namespace ww
