#pragma once

#include "enemies/mission_target.h"

namespace ww {

/// A post that rises from the floor when it is called up and shuts the sky off with a beam. It cannot be harmed.
class LaserBoundary : public MissionTarget {
 public:
  static LaserBoundary& Create();

 private:
  void SetUp() override;
  void Tick() override;
  void Activate();
  void SwitchOff();

  Skeleton* waterExplosion = nullptr;
};

}  // namespace ww
