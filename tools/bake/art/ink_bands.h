#pragma once

#include <vector>

#include "art/bitmap.h"
#include "engine/assets/baked_format.h"

namespace ww::bake {

/// How far beyond a texel's edge, in texels as painted, bilinear filtering of the copy halved `level` times still reads
/// it: up to one and a half of that copy's texels from the texel's far edge, so half a texel for the painted size.
constexpr int InkReach(int level) { return level == 0 ? 1 : (3 << level) / 2 - 1; }

/// Bands that hold every texel of `image` that is not clear, widened by `reach`, so that drawing only them changes no
/// pixel. Empty when they would leave out too little of the image to be worth it. Copies of a tiled image lie side by
/// side, so there its left and right edges reach into each other.
std::vector<baked::InkBand> InkBands(const Bitmap& image, bool tiled, int reach);

}  // namespace ww::bake
