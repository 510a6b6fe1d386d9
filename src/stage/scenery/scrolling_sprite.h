#pragma once

#include "engine/engine.h"

namespace ww {

/// A repeating picture whose pattern drifts along its x, and keeps its place in the world when its object moves:
/// glints on a sea that follows the camera, or the streaks of a waterfall.
class ScrollingSprite : public Sprite {
 public:
  /// `drift` is in units a second at scale 1.
  ScrollingSprite(Picture pattern, float width, float drift, float phase)
      : Sprite(pattern), drift(drift), phase(phase) {
    tiledWidth = width;
  }

 private:
  void LateUpdate() override {
    const float period = picture.Size().x;
    const Vec2 axis = object.WorldPlacement().xAxis;
    const float travelled = Fraction(Dot(Position(), axis), LengthSquared(axis));
    phase = std::fmod(phase - Fraction(drift * DeltaTime(), period), 1.0f);
    const float shift = phase + Fraction(travelled, period);
    scroll = shift - std::floor(shift);
  }

  float drift;
  float phase;
};

}  // namespace ww
