/*
 * Keeps a picture as one vector of 32-bit pixels, row after row without padding, so pixel (x, y)
 * lies at y * width + x.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ww::bake {

/// Premultiplied pixels as cairo keeps them (0xAARRGGBB), top row first.
struct Bitmap {
  Bitmap() = default;
  // Pixels start at 0, which is fully clear.
  Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

  bool operator==(const Bitmap&) const = default;
  bool Empty() const { return pixels.empty(); }
  uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

}  // namespace ww::bake
