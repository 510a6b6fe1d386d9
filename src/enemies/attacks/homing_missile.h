#pragma once

#include "enemies/attacks/enemy_missile.h"

namespace ww {

/// Turns towards the plane for a while, then flies straight on.
class HomingMissile : public EnemyMissile {
 public:
  static constexpr float kUsualSpeed = 14;
  static constexpr float kUsualHomingDuration = 2;

  static HomingMissile& Create(ObjectRef parent);

  void Init() override;
  /// `Init` with a homing time of its own and a larger hit radius.
  void CreateWithHomingDuration(float homingDuration);
  void StopHoming() { isHoming = false; }
  void SetSpeed(float speed) { _speed = speed; }
  void EnableTrail() { trail->SetActive(true); }
  void EnableBoost() { boost->SetActive(true); }
  void DisableBoost() { boost->SetActive(false); }
  /// Puts the flame behind the picture that it now shows.
  void ResetBoostPosition();

  /// It turns by 50 degrees a second times this.
  float homingMultiplier = 1;
  /// Whatever a shooter hangs under this is destroyed when the missile returns to its pool.
  Object* decorations = nullptr;

 private:
  void Update() override;
  void ResetValues() override;

  Object* trail = nullptr;
  Object* boost = nullptr;
  float _speed = kUsualSpeed;
  float _homingDuration = kUsualHomingDuration;
  bool isHoming = false;
};

}  // namespace ww
