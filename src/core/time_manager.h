#pragma once

#include "engine/engine.h"

namespace ww {

/// Slow motion, at once or after a delay. Delays are scaled seconds, so they stretch while time is slow.
class TimeManager : public Component {
 public:
  float TimeScale() const { return ww::TimeScale(); }
  /// Clamped to 0 to 1.
  void SetTimescale(float scale) { ww::SetTimeScale(Clamp01(scale)); }
  void ResetTimescale() { SetTimescale(1); }

  /// Not clamped.
  void SetTimescaleWithDelay(float scale, float delay);
  void ResetTimescaleWithDelay(float delay);
  /// Slows down after `setDelay`, and returns to full speed `resetDelay` after that.
  void SetResetWithDelay(float setDelay, float setScale, float resetDelay);
};

}  // namespace ww
