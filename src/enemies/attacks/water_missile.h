#pragma once

#include "enemies/attacks/enemy_missile.h"

namespace ww {

/// A torpedo that is tossed up, bobs on the water asleep, and then wakes and climbs out of the sky.
class WaterMissile : public EnemyMissile {
 public:
  static constexpr float kSleepSeconds = 5;

  static WaterMissile& Create(ObjectRef parent);

  void Init() override;
  /// Turns its nose to `heading` over that time, and wakes it when its sleep is over.
  void PlayRotateAnim(float heading, float seconds);
  void TurnOnAttackMode();

  /// Both in points per frame.
  float horizontalVelocity = 0;
  float gravity = 0;

 private:
  void Update() override;
  void Drift();

  Object* boost = nullptr;
  bool attackMode = false;
};

}  // namespace ww
