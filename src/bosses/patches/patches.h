#pragma once

#include "bosses/boss.h"
#include "enemies/steering.h"

namespace ww {

/// A pirate gunboat that cruises to and fro under the plane with a cannon, homing missiles and mines. Below half its
/// health it runs out a second barrel. In a mission to sink ships each one is a point.
class Patches : public Boss {
 public:
  static Patches& Create();

  void Destroy() override;

 private:
  void SetUp() override;
  void Tick() override;

  void AdjustSpeed();
  void Sail();
  void AimCannon();

  void ShootGun();
  void ShootMissile();
  void ShootMine() const;

  Skeleton* boost = nullptr;
  Bone cannonBone;
  Patrol patrol{.reach = 1500_pt, .turnsAtWalls = true, .movingLeft = true};
  /// The least speed near the plane.
  float cruiseSpeed = 0;
  /// Where the cannon wants to point: clockwise from straight up.
  float targetAngle = 270;
  // Each missile is a little faster and nimbler than the last.
  float _missileSpeed = 20;
  float _missileTurnSpeed = 3.5f;
  int fireCount = 0;
  /// From the first missile on. Until then it cannot sail to the right either.
  bool allowCannonRotation = false;
  bool _bossPhase2 = false;
};

}  // namespace ww
