#pragma once

#include "enemies/attacks/enemy_missile.h"

namespace ww {

/// Falls, tipping its nose down as it gathers speed. It cannot hit in its first moments.
class Bomb : public EnemyMissile {
 public:
  static Bomb& Create(ObjectRef parent);

  /// Faces right, nose slightly up. A negative x scale set afterwards makes it face left.
  void Init() override;

  /// World units per physics step.
  float verticleVelocity = 0;
  float horizontalVelocity = 0;
  float gravity = 0;

 private:
  void PhysicsUpdate() override;
};

}  // namespace ww
