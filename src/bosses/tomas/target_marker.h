#pragma once

#include "engine/engine.h"

namespace ww {

/// Crosshairs that show where a missile will land, and grow to the size of its blast.
class TargetMarker : public Component {
 public:
  static constexpr float kBlastRadius = 600_pt;
  /// From its appearance until the missile is due to leave.
  static constexpr float kWarningSeconds = 1.2f;

  /// It removes itself as the missile lands.
  static TargetMarker& Create(Vec2 at, float flightSeconds);
};

}  // namespace ww
