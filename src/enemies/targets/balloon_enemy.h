#pragma once

#include "enemies/mission_target.h"

namespace ww {

/// A gunner under a balloon, who drifts after the plane at his own height and fires fans of five.
class BalloonEnemy : public MissionTarget {
 public:
  static BalloonEnemy& Create();

 private:
  void SetUp() override;
  void SetUpAsObjective();
  void Tick() override;
  void Shoot();

  /// Where he wants to hover, from the plane's x.
  float balloonOffset = 0;
  Bone _arm;
  Bone _head;
};

}  // namespace ww
