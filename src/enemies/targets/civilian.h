#pragma once

#include "enemies/mission_target.h"

namespace ww {

class RescueTimer;

/// A castaway in a trap. Hits never hurt her: enough of them in a short time burst the trap, which earns a point.
class Civilian : public MissionTarget {
 public:
  static Civilian& Create();

  bool TakeHit(float damage) override;

  RescueTimer* timer = nullptr;

 private:
  void SetUp() override;
  void Tick() override;

  Handle<PlayerPing> ping;
};

}  // namespace ww
