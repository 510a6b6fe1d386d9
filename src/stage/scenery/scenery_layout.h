#pragma once

#include "core/globals.h"

// Where the parts of the scenery stand, and in which order they are drawn.
namespace ww::scenery {

constexpr float kWaterTopY = Globals::LOWERBOUNDARY;
/// The depth of the sea's far edge.
constexpr float kHorizonDepth = 36;
/// That of the waterfall's cliff, which hides the sea beyond it.
constexpr float kCliffDepth = 600_pt;
/// Enough for the widest window at the farthest zoom, out to the horizon.
constexpr float kSeaWidth = 200;

/// Within `SortingLayer::kBackground`.
enum BackdropOrder { kSky, kSkyGlow, kStars, kSun, kMoon, kFarBlast, kSea, kSeaDetail, kFloorGlow };

/// The ceiling as a share of a tall one: the sky is hung by it.
inline float CeilingShare() { return globals.UPPERBOUNDARY / 1500_pt; }

}  // namespace ww::scenery
