#pragma once

#include "engine/engine.h"

namespace ww {

// Where things lie in the map scene, in world units.
namespace map_layout {

/// Later missions are on Atlantis.
inline constexpr int kMainIslandMissions = 30;

inline constexpr float kCameraZ = -10;
inline constexpr float kMapZoom = 4;
inline constexpr float kIslandZoom = 1.4f;
/// The headquarters with its labels is as wide as a 4:3 screen shows it: a narrower one sees more sea around it.
inline constexpr float kLeastAspect = 4.0f / 3;
inline constexpr Vec2 kHeadquarters{-12, -1.8f};
inline constexpr Vec2 kIslandView{1, -2.5f};
/// The camera shows the headquarters when it is left of this.
inline constexpr float kBorderX = -7.5f;

/// The least and the most that a coordinate of the camera may be.
struct Limits {
  float least;
  float most;
};

inline constexpr Limits kCameraX{kHeadquarters.x, 10.5f};
inline constexpr Limits kHeadquartersY{-2, -1.5f};
inline constexpr Limits kMapY{-4, 4};
inline constexpr Limits kIslandY{-3, 1.5f};

/// Sorting orders, from the back.
enum Order { kWaves, kLand, kIsland, kDots, kPointer, kFlagBase, kFlag, kStars, kMarker, kLabels };

}  // namespace map_layout

}  // namespace ww
