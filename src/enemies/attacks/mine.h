#pragma once

#include "enemies/attacks/enemy_missile.h"

namespace ww {

/// Sinks to the water line and bobs there, spinning. It cannot be shot down, and takes a quarter of the plane's health.
class Mine : public EnemyMissile {
 public:
  static constexpr float kUsualAcceleration = 3;

  static Mine& Create(ObjectRef parent);

  void Init() override;
  void StopSpinning() { tweenId.Kill(); }

  /// 0 leaves it hanging where it was laid.
  float verticalAcceleration = kUsualAcceleration;
  /// The vertical speed, in points per frame.
  float gravity = 0;

 private:
  void Update() override;
  void ResetValues() override;
};

}  // namespace ww
