#pragma once

#include "engine/engine.h"

namespace ww {

/// What coins, orbs and hearts share: they burst out of a wreck, and fly to the plane once it comes near.
class Pickup : public Component {
 public:
  bool IsCollected() const { return isCollected; }

  bool follow = false;  ///< It is flying to the plane.
  float speed = 8;

 protected:
  /// Puts it at `from`, and throws it `distance` along an angle measured clockwise from straight up.
  void Burst(Vec2 from, float degrees, float distance);
  /// Marks it, with the sound the first time.
  void MarkCollected();

  static constexpr float kBurstArc = 200;
  static constexpr float kLeastBurst = 50_pt;
  static constexpr float kBurstSpread = 2;

  TweenId dropId;  ///< Everything timed that belongs to this drop.
  bool scheduleUpdate = false;
  bool isCollected = false;

 private:
  void Update() override;
};

}  // namespace ww
