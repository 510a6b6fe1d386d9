#pragma once

#include "engine/engine.h"

namespace ww {

/// A small bar in the world, 1.5 wide at scale 1. Its owner shows it, hides it and feeds it.
class HealthBar : public Component {
 public:
  static constexpr Color kFoeColor = Color::Hex(0xff4f7b);
  static constexpr Color kFriendColor = Color::Hex(0x7be35a);

  static HealthBar& Create(ObjectRef parent, Vec2 localPosition, float scale = 1, Color color = kFoeColor);

  /// Takes the share of health that is left; more than 1 and less than 0 are clamped.
  void SetDisplayHealth(float percentage);
  /// For a bar that hangs so low that the front of the water would hide it.
  void DrawOverTheWater();

  /// The fill, whose x scale shows the health.
  Sprite* bar = nullptr;
  TweenId tweenID;
};

}  // namespace ww
