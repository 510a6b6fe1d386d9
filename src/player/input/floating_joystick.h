#pragma once

#include <optional>

#include "engine/engine.h"

namespace ww {

/// An on-screen stick, which follows one finger that lands on its half of the screen. It jumps to that finger, unless
/// the player has chosen fixed sticks.
class FloatingJoystick : public Component {
 public:
  enum class JoyStickType { Left, Right };

  /// `area` is an interface rectangle that covers the screen.
  static FloatingJoystick& Create(ObjectRef area, JoyStickType type);

  /// At most 1 long.
  Vec2 Value() const { return movementAmount; }

  Callback onDownEvent;
  /// Also when it is hidden under a finger.
  Callback onUpEvent;

 private:
  void OnCreate() override;
  void OnDisable() override { HandleLostFinger(); }

  void OnTouch(const Touch& touch);
  void HandleFingerDown(const Touch& touch);
  void HandleMovedFinger(Vec2 pixel);
  void HandleLostFinger();
  Vec2 ToArea(Vec2 pixel) const;
  Vec2 ClampStartPosition(Vec2 position) const;

  JoyStickType type = JoyStickType::Left;
  bool isFloating = true;
  Object* knob = nullptr;
  std::optional<int> movementFinger;
  Vec2 movementAmount;
  Vec2 initialPosition;
};

}  // namespace ww
