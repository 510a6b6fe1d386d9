#pragma once

#include "enemies/mission_target.h"

namespace ww {

/// A gun that aims during its animation "idle" and fires during "shoot"; each ends with an event that starts the other.
/// Its barrel lies along the bone "gun".
class GunTurret : public MissionTarget {
 public:
  /// Parks it out of sight until the turrets are called up.
  void Disable();

 protected:
  void Arm(float bulletDamage, float flightSeconds);
  bool IsAiming() const { return scheduleUpdate && currentState == State::kIdle; }
  /// Closes that share of the angle to the plane, the short way round.
  void Aim(float share);

  virtual void Shoot() = 0;
  virtual void Park() = 0;
  virtual void Deploy() = 0;

  Bone gunBone;

 private:
  enum class State { kIdle, kShoot };

  void Enter(State state);

  State currentState = State::kIdle;
};

/// A gun on the floor or on a wall. It dies down for good when a generator is destroyed.
class Turret : public GunTurret {
 public:
  static Turret& Create(ObjectRef parent = nullptr);

 private:
  void SetUp() override;
  void Tick() override;
  void Shoot() override;
  void Park() override;
  void Deploy() override;
  void PowerDown();
};

/// A hovering gun. It closes in on the plane while `allowFollow` is set.
class FlyingTurret : public GunTurret {
 public:
  static FlyingTurret& Create();

  /// Where a parked one flies when it is called up. Set it before `Disable`.
  Vec2 pointToMove;

 private:
  void SetUp() override;
  void Tick() override;
  void Shoot() override;
  void Park() override;
  void Deploy() override;
  void Follow();
};

}  // namespace ww
