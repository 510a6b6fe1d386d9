#include "art/rim.h"

#include <algorithm>
#include <cmath>

namespace ww::bake {
namespace {

/// Fainter than this is a glow, or the outer half of a smoothed edge.
constexpr float kLeastSolid = 0.5f;

uint32_t Premultiplied(const std::array<float, 4>& color, float coverage) {
  const auto byte = [&](float value) { return static_cast<uint32_t>(std::lround(255 * value * color[3] * coverage)); };
  return byte(1) << 24 | byte(color[0]) << 16 | byte(color[1]) << 8 | byte(color[2]);
}

/// Paints a disc. Of two pixels of one colour the more opaque is the larger number, and stays.
void Stamp(Bitmap& bitmap, glm::ivec2 middle, float radius, const std::array<float, 4>& color) {
  const int reach = static_cast<int>(radius);
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) {
      const float coverage = std::clamp(radius - std::sqrt(static_cast<float>(x * x + y * y)), 0.0f, 1.0f);
      uint32_t& pixel = bitmap.At(middle.x + x, middle.y + y);
      pixel = std::max(pixel, Premultiplied(color, coverage));
    }
  }
}

}  // namespace

Cutout RimOf(const Cutout& piece, const Rim& rim) {
  const Bitmap& source = piece.bitmap;
  if (source.Empty()) return {};
  const float density = static_cast<float>(source.width) / piece.box.size.x;
  const float radius = rim.width * density;
  const int growth = static_cast<int>(radius) + 1;

  Bitmap spread(source.width + 2 * growth, source.height + 2 * growth);
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      const float alpha = static_cast<float>(source.At(x, y) >> 24) / 255;
      if (alpha >= kLeastSolid) Stamp(spread, {x + growth, y + growth}, radius + alpha, rim.color);
    }
  }
  const float border = static_cast<float>(growth) / density;
  return {std::move(spread), {piece.box.corner - border, piece.box.size + 2 * border}};
}

}  // namespace ww::bake
