#pragma once

#include "enemies/structures/shielded_tower.h"

namespace ww {

/// Every few seconds floods the sky round it with a curtain of light. In the first flight it stands bare and asleep as
/// the target of the shooting lesson, which it starts when the plane comes near.
class LaserTower : public ShieldedTower {
 public:
  /// To either side.
  static constexpr float kBeamReach = 450_pt;

  static LaserTower& Create(ObjectRef parent = nullptr);

  bool IsBeamOn() const { return beamIsOn; }
  void Destroy() override;

 private:
  void SetUp() override;
  void SetUpAsLesson();
  void SetUpAsObjective();
  void Tick() override;
  void OnShieldDown() override;
  void WatchForPupil();
  void Shoot();
  void Report();

  bool beamIsOn = false;
};

}  // namespace ww
