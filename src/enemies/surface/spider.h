#pragma once

#include "enemies/enemy.h"

namespace ww {

class WindUp;

/// What the two kinds of spider share: they drop from the sky onto the ground line, scuttle along it, and carry a beam
/// that points straight up. Their animations switch the beam on and off.
class Spider : public Enemy {
 protected:
  static constexpr float kStandingHeight = -2.87f;
  static constexpr float kFullBeamLength = 2500_pt;

  /// The beam hurts within `beamReach` of its middle, and is drawn that wide.
  void BuildSpider(std::string_view skin, float beamReach, Vec2 healthBarAt);
  /// Sets the stats and drops in at that x.
  void Enter(float x, float health, float bulletDamage);
  /// The walk to that x, at full speed.
  Tween WalkTo(float x);
  float SecondsToWalk(float x) const;

  Vec2 Muzzle() const { return BonePosition("laser"); }
  void SetBeamLength(float length);
  bool IsPlayerInBeam() const;

  Skeleton* laser = nullptr;
  /// At the muzzle, for an attack that starts as a walk ends.
  WindUp* windUp = nullptr;

 private:
  float reach = 0;
};

}  // namespace ww
