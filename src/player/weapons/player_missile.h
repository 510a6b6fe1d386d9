#pragma once

#include "engine/engine.h"

namespace ww {

/// The pooled missile of the player's side. It sets off in any direction, curves towards where the nearest enemy was
/// at its launch, flies straight on, and blows up if it hits nothing.
class PlayerMissile : public Component {
 public:
  /// Free and inactive.
  static PlayerMissile& Create(ObjectRef parent);
  /// Takes one from the mission's pool, arms it and lists it as in use. Null when none is free.
  static PlayerMissile* Launch(Vec2 position, float damage);

  void Init();
  /// Flies straight for a while before it begins to curve.
  void DelayHoming(float seconds);
  /// Hands it back at the end of the frame; at once if it is inactive.
  void ResetMissile();

  float damage = 0;
  bool isInUse = false;

 private:
  void Update() override;

  Routine MissileSchedule();
  Routine StartHomingAfter(float seconds);
  Routine ResetValues();
  void Reset();

  Vec2 enemyPosition;
  float myAngle = 0;
  bool isHoming = true;
};

}  // namespace ww
