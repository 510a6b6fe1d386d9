#pragma once

#include <vector>

#include "art/bitmap.h"
#include "engine/assets/baked_format.h"

namespace ww::bake {

/// How far from a texel, in texels as painted, bilinear filtering still reads it in the copies that may be cut: one and
/// a half of the smallest one's texels.
inline constexpr int kInkReach = 3 << (baked::kCutLevels - 1) >> 1;

/// Bands that hold every texel of `image` that is not clear, widened by what filtering reaches, so that drawing only
/// them changes no pixel. Empty when they would leave out too little of the image to be worth it. Copies of a tiled
/// image lie side by side, so there its left and right edges reach into each other.
std::vector<baked::InkBand> InkBands(const Bitmap& image, bool tiled);

}  // namespace ww::bake
