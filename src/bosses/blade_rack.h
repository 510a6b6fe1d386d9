#pragma once

#include <array>

#include "engine/engine.h"

namespace ww {

class Blade;

/// A boss's spinning blades. It is built on its owner, and lets go of it as it starts, so that what has been thrown
/// does not move on with the thrower.
class BladeRack : public Component {
 public:
  static constexpr int kBlades = 6;

  /// Each blade has a heading of its own, so a throw differs while the last is still flying.
  struct Fan {
    Vec2 from;
    float firstHeading = 0;
    float step = 0;
    int most = kBlades;
    float range = 0;
    float seconds = 0;
  };

  static BladeRack& Create(ObjectRef owner, std::string_view rig = "enemy_blade");

  void Throw(const Fan& fan);
  /// One frame's damage from each flying blade that touches the plane.
  void CutPlayer(float damage) const;

 private:
  void Start() override { object.SetParent(nullptr); }

  std::array<Blade*, kBlades> bladeList{};
};

}  // namespace ww
