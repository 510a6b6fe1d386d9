#pragma once

#include "enemies/structures/shielded_tower.h"

namespace ww {

/// Harmless under its shield; once that is down it sprays slow double spirals from its top.
class BulletTower : public ShieldedTower {
 public:
  static BulletTower& Create();

 private:
  void SetUp() override;
  void OnShieldDown() override;
  bool TakeBareHit(float damage) override;
  void Shoot();

  Handle<PlayerPing> missionPing;
  /// Of the next pair, in degrees clockwise from straight up. It carries on from burst to burst.
  float Pattern1Angle = 0;
};

}  // namespace ww
