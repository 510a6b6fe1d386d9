/*
 * Turns the touches of one finger into a vector at most 1 long. OnTouch sends a landing to
 * HandleFingerDown, and later events of the held finger to HandleMovedFinger or HandleLostFinger.
 * They share movementFinger, which is empty while no finger is held. Places are measured from the
 * stick's own bottom corner, so the right stick's x is negative.
 */
#include "player/input/floating_joystick.h"

#include "core/data/store_keys.h"

namespace ww {
namespace {

constexpr float kRadius = 77;
/// From the stick's own bottom corner of the screen.
constexpr Vec2 kRestPlace{135, 130};

}  // namespace

FloatingJoystick& FloatingJoystick::Create(ObjectRef area, JoyStickType type) {
  Assembly assembly;
  const bool left = type == JoyStickType::Left;
  Box ring = Box(left ? "LeftStick" : "RightStick").In(area).Size({2 * kRadius, 2 * kRadius}).With<FloatingJoystick>();
  FloatingJoystick& stick = ring.Get<FloatingJoystick>();
  stick.type = type;
  stick.initialPosition = {left ? kRestPlace.x : -kRestPlace.x, kRestPlace.y};
  ring.At(left ? anchor::kBottomLeft : anchor::kBottomRight, stick.initialPosition)
      .Image(left ? "controls/moveRing" : "controls/aimRing")
      .Children({Box("Knob").Image(left ? "controls/moveKnob" : "controls/aimKnob").As(stick.knob)});
  return stick;
}

void FloatingJoystick::OnCreate() {
  isFloating = Saved().GetInt(keys::kFixDpadsPosition) != 1;
  GetInput().onTouch.Listen(*this, [this](const Touch& touch) { OnTouch(touch); });
}

void FloatingJoystick::OnTouch(const Touch& touch) {
  if (!IsRunning()) return;
  if (touch.phase == TouchPhase::kBegan) return HandleFingerDown(touch);
  if (touch.finger != movementFinger) return;
  const bool lifted = touch.phase == TouchPhase::kEnded || touch.phase == TouchPhase::kCanceled;
  lifted ? HandleLostFinger() : HandleMovedFinger(touch.position);
}

void FloatingJoystick::HandleFingerDown(const Touch& touch) {
  const float middle = std::floor(ScreenSize().x / 2);
  // With a screen 1001 wide the middle is 500, and a touch at exactly 500 belongs to neither
  // stick.
  const bool onOwnHalf = type == JoyStickType::Left ? touch.position.x < middle : touch.position.x > middle;
  if (movementFinger || !onOwnHalf || InterfaceTargetAt(touch.position)) return;

  movementFinger = touch.finger;
  if (onDownEvent) onDownEvent();
  // A floating stick moves under the finger and reads zero until the finger moves; a fixed one
  // reads the finger's offset at once.
  isFloating ? object.SetLocalPosition(ClampStartPosition(ToArea(touch.position))) : HandleMovedFinger(touch.position);
}

void FloatingJoystick::HandleMovedFinger(Vec2 pixel) {
  // A finger 38.5 right of the centre gives 0.5; one 154 away is cut to 77 and gives 1.
  const Vec2 reach = ClampLength(ToArea(pixel) - object.LocalPosition().xy(), kRadius);
  knob->SetLocalPosition(reach);
  movementAmount = reach / kRadius;
}

void FloatingJoystick::HandleLostFinger() {
  // Clears the finger first, so being disabled with no finger held does nothing, and onUpEvent
  // comes once for each hold.
  if (!std::exchange(movementFinger, std::nullopt)) return;
  movementAmount = {};
  knob->SetLocalPosition({});
  object.SetLocalPosition(initialPosition);
  if (onUpEvent) onUpEvent();
}

Vec2 FloatingJoystick::ToArea(Vec2 pixel) const {
  const Vec2 place = Canvas::FromScreen(pixel);
  return type == JoyStickType::Left ? place : place - Vec2{Canvas::Size().x, 0};
}

Vec2 FloatingJoystick::ClampStartPosition(Vec2 position) const {
  // Keeps the whole ring on the screen: a finger at x 20 puts the left stick's centre at 77.
  return {type == JoyStickType::Left ? std::max(position.x, kRadius) : std::min(position.x, -kRadius),
          std::clamp(position.y, kRadius, Canvas::Size().y - kRadius)};
}

}  // namespace ww
