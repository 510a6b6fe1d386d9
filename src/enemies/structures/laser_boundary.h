#pragma once

#include "enemies/mission_target.h"

namespace ww {

/// A post that rises from the floor when it is called up and shuts the sky off with a beam. It cannot be harmed.
class LaserBoundary : public MissionTarget {
 public:
  /// To either side: it hurts within the first, and far more within the second.
  static constexpr float kGlowReach = 350_pt;
  static constexpr float kCoreReach = 100_pt;

  static LaserBoundary& Create();

  bool IsBurning() const { return scheduleUpdate; }

 private:
  void SetUp() override;
  void Tick() override;
  void Activate();
  void SwitchOff();

  Skeleton* waterExplosion = nullptr;
};

}  // namespace ww
