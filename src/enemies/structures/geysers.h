#pragma once

#include "enemies/mission_target.h"

namespace ww {

class Bullet;

/// Sleeps until the plane comes near. From then on it spouts a ball of lightning that bursts into a ring.
class SuperGeyser : public MissionTarget {
 public:
  /// `Init` sinks it into the floor at the x where it then is.
  static SuperGeyser& Create(ObjectRef parent);

 private:
  void SetUp() override;
  void Tick() override;
  void LaunchColumn();

  bool isActivated = false;
};

/// A vent that sends slow rays straight up, which shove the plane aside. It swallows shots and cannot be harmed.
class ElectricGeyser : public MissionTarget {
 public:
  /// `x` is from its tower's.
  static ElectricGeyser& Create(ObjectRef tower, float x, std::string_view skin);
  /// Names its rigs while a mission loads (`ForeseeRig`), for a tower that raises geysers later.
  static void Foresee();

  bool TakeHit(float /*damage*/) override { return false; }

 private:
  void SetUp() override;
  void Tick() override;
  void Shoot();

  /// Whirls round the newest ray, for as long as that flies.
  Skeleton* orbEffect = nullptr;
  Handle<Bullet> newestRay;
};

}  // namespace ww
