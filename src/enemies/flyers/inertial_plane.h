#pragma once

#include "enemies/enemy.h"

namespace ww {

/// A flyer with momentum. Far from the player it thrusts along its nose; near, it coasts and sinks. It keeps turning
/// towards the player, and its firing animation plays while the player is ahead.
class InertialPlane : public Enemy {
 public:
  void ActivateBoost(bool shown) { boost->SetActive(shown); }
  Rect HitBounds() const override { return UsualHitBounds(); }

 protected:
  struct Model {
    std::string_view rig;
    std::string_view firingAnimation;
    /// Points per frame: the most that its speed may exceed the limit, and what it sinks faster each frame.
    float overspeed = 0;
    float sink = 0;
  };

  static constexpr float kScale = 0.23f;

  void BuildPlane(const Model& planeModel);
  void SetUp() override;
  void Aim();
  void Thrust();

  float speedLimit = 6;
  bool allowShooting = false;

 private:
  void Accelerate();

  Model model;
  Object* boost = nullptr;
  /// Points per frame; only a quarter of the vertical part takes effect.
  Vec2 velocity;
};

/// A bat that fires homing rockets.
class DeathWing : public InertialPlane {
 public:
  static DeathWing& Create();

  void Destroy() override;

 private:
  void SetUp() override;
  void Tick() override;
  void Shoot(std::string_view rail);
  Routine DestroyRoutine();
};

/// A bird whose bullets knock the plane back.
class DeathBird : public InertialPlane {
 public:
  static DeathBird& Create();

 private:
  void SetUp() override;
  void Tick() override;
  void Shoot();
};

}  // namespace ww
