/*
 * Turns what a pilot wants into input events for a keyboard with mouse, a pad or a touch screen.
 * Fly passes the wishes to the function for its device, and keys, sticks and fingers are posted
 * only when they change. Fly takes no step, so the caller must step the session, while Press,
 * Click, Confirm and Pause do so themselves. The last fingers and sticks are remembered here; the
 * state of keys is asked of the game's input.
 */
#include "pilot/hands.h"

#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "frontend/settings/settings.h"
#include "mission_ui/menus/pause_menu.h"
#include "player/input/input_controller.h"
#include "player/player_controller.h"
#include "player/player_movement.h"

namespace ww {
namespace {

// Fractions of the screen.
constexpr Vec2 kLeftThumb{0.2f, 0.3f};
constexpr Vec2 kRightThumb{0.62f, 0.4f};
constexpr Vec2 kEmptySpot{0.5f, 0.62f};
/// Canvas units: past the rim of a stick.
constexpr float kThumbReach = 110;
/// A held control that the game has dropped, as it does over a lesson, is pressed again after this many steps.
constexpr int kPatience = 12;
constexpr int kStepsPerPress = 3;

// Zero unless it both aims and fires, so the right stick goes back to its middle whenever the fire
// is let go.
Vec2 AimDirection(const Controls& controls) {
  return controls.aim && controls.fire ? Normalized(*controls.aim - Plane().Position()) : Vec2{};
}

/// The middle of that touch button, if it can be seen.
std::optional<Vec2> TouchButton(std::string_view name) {
  const Object* button = InputController::instance->object.Find("Controls")->Find(name);
  if (!button || !button->IsActive() || button->WorldRect().IsEmpty()) return std::nullopt;
  return button->WorldRect().Centre();
}

/// Where a thumb lands to work a stick: anywhere on its half of the screen if the sticks float to it, and otherwise on
/// the stick itself, which answers to where the thumb is from its middle.
Vec2 ThumbPlace(std::string_view stick, Vec2 spot) {
  if (!settings::kFixedSticks.IsOn()) return ScreenSize() * spot;
  return InputController::instance->object.Find("Controls")->Find(stick)->WorldRect().Centre();
}

}  // namespace

Hands::Hands(Session& session, Device device) : session(session), device(device) { PickUpDevice(); }

void Hands::PickUpDevice() {
  // Forgotten without posting a lift, so the next touch counts as a fresh landing.
  fingers = {};
  sticks = {};
  if (device == Device::kPad) GetInput().Post(PadAddedEvent{.name = "Playtest pad", .manufacturer = "Whiskerwing"});
  if (device == Device::kTouch) Click(Vec2{1, ScreenSize().y / 2});
  session.Step();
}

void Hands::Press(Key key) {
  for (bool down : {true, false}) {
    SetKey(key, down);
    session.Step(kStepsPerPress);
  }
}

void Hands::Click(Vec2 pixel) {
  if (device == Device::kPad) throw std::logic_error("a pad has no pointer");
  if (device != Device::kTouch) {
    // The pointer gets there a step before the button goes down.
    GetInput().Post(MouseMoveEvent{pixel});
    session.Step();
    return Press(Key::kMouseLeft);
  }
  for (std::optional<Vec2> touch : {std::optional(pixel), std::optional<Vec2>()}) {
    SetFinger(kTapping, touch);
    session.Step(kStepsPerPress);
  }
}

void Hands::Confirm() {
  if (device == Device::kTouch) return Click(ScreenSize() * kEmptySpot);
  Press(device == Device::kPad ? Key::kPadSouth : Key::kReturn);
}

void Hands::Pause() {
  // Held controls are released, and a step taken, before the pause control is pressed.
  LetGo();
  session.Step();
  if (device == Device::kTouch) {
    Click(Control("Pause"));
  } else {
    Press(device == Device::kPad ? Key::kPadStart : Key::kEscape);
  }
  session.WaitUntil("the pause menu", [] { return Director().pauseMenu->IsActive(); });
  session.Wait(1);
}

bool Hands::AimsFreely() const { return device == Device::kKeyboardAndMouse || !globals.isAssistMode; }

void Hands::Fly(const Controls& wanted) {
  Controls controls = wanted;
  if (MustRenewFire(wanted)) controls.fire = false;
  switch (device) {
    case Device::kKeyboardAndMouse: return FlyByKeyboard(controls);
    case Device::kPad: return FlyByPad(controls);
    case Device::kTouch: return FlyByTouch(controls);
  }
}

void Hands::LetGo() {
  for (size_t key = 0; key < static_cast<size_t>(Key::kCount); ++key) SetKey(static_cast<Key>(key), false);
  for (Stick stick : {Stick::kLeft, Stick::kRight}) SetStick(stick, {});
  for (Finger finger : {kSteering, kFiring, kTapping}) SetFinger(finger, std::nullopt);
}

// Counts the steps in a row on which fire is wanted and the plane isn't shooting. At 11 the fire
// is let go for one step, and at 12 it is pressed again; if that does nothing, the next release
// comes at 23.
bool Hands::MustRenewFire(const Controls& controls) {
  stepsNotFiring = controls.fire && !Plane().IsShooting() ? stepsNotFiring + 1 : 0;
  return stepsNotFiring % kPatience == kPatience - 1;
}

void Hands::FlyByKeyboard(const Controls& controls) {
  // A unit diagonal has about 0.71 on each axis, so it holds two keys, and a straight direction
  // holds one.
  SetKey(Key::kW, controls.move.y > 0.5f);
  SetKey(Key::kS, controls.move.y < -0.5f);
  SetKey(Key::kA, controls.move.x < -0.5f);
  SetKey(Key::kD, controls.move.x > 0.5f);

  // The mouse stays within the window, so it points the way instead of at the target itself.
  const Vec2 plane = Plane().Position();
  const Vec2 direction = controls.aim ? Normalized(*controls.aim - plane) : controls.move;
  // Posted on each call, even if the direction is the same, as the plane's place on the screen may
  // have changed. With no aim and no move, the mouse stays where it is.
  if (direction != Vec2{}) GetInput().Post(MouseMoveEvent{Camera::Main()->WorldToScreen(plane + direction)});

  SetKey(Key::kSpace, controls.fire);
  SetKey(Key::kMouseRight, controls.dash);
  SetKey(Key::kV, controls.special);
}

void Hands::FlyByPad(const Controls& controls) {
  SetStick(Stick::kLeft, controls.move);
  SetStick(Stick::kRight, AimDirection(controls));
  SetKey(Key::kPadRightTrigger, controls.fire);
  SetKey(Key::kPadLeftTrigger, controls.dash);
  SetKey(Key::kPadNorth, controls.special);
}

void Hands::FlyByTouch(const Controls& controls) {
  const bool ignored = controls.move != Vec2{} && !Plane().playerMovement->GotMovementInput();
  stepsNotSteering = ignored ? stepsNotSteering + 1 : 0;
  // The eleventh ignored step lifts the finger, the twelfth lands it at home, and the thirteenth
  // leans it again.
  if (stepsNotSteering % kPatience == kPatience - 1) {
    SetFinger(kSteering, std::nullopt);
  } else {
    DragStick(kSteering, ThumbPlace("LeftStick", kLeftThumb), controls.move);
  }

  if (!controls.fire) {
    SetFinger(kFiring, std::nullopt);
  } else if (globals.isAssistMode) {
    SetFinger(kFiring, TouchButton("Shoot"));
  } else {
    DragStick(kFiring, ThumbPlace("RightStick", kRightThumb), AimDirection(controls));
  }

  std::optional<Vec2> tap;
  if (controls.special) tap = TouchButton("Special");
  if (controls.dash && !tap) tap = TouchButton("Dash");
  // One finger does both taps, special first. It lifts on the step after it lands, so a wish that
  // stays is tapped every second step.
  SetFinger(kTapping, fingers[kTapping] ? std::nullopt : tap);
}

void Hands::SetKey(Key key, bool down) {
  if (GetInput().IsHeld(key) != down) GetInput().Post(KeyEvent{key, down});
}

void Hands::SetStick(Stick stick, Vec2 value) {
  if (std::exchange(sticks[static_cast<size_t>(stick)], value) != value) GetInput().Post(StickEvent{stick, value});
}

void Hands::SetFinger(Finger finger, std::optional<Vec2> pixel) {
  const std::optional<Vec2> before = std::exchange(fingers[finger], pixel);
  if (before == pixel) return;
  // A lift has no pixel of its own, so the event is posted where the finger last was.
  const TouchPhase phase = !before ? TouchPhase::kBegan : pixel ? TouchPhase::kMoved : TouchPhase::kEnded;
  GetInput().Post(TouchEvent{finger, phase, pixel ? *pixel : *before});
}

void Hands::DragStick(Finger finger, Vec2 home, Vec2 direction) {
  // A zero direction rests on `home`; a unit direction at 2 pixels per canvas unit leans 220
  // pixels from it.
  SetFinger(finger, fingers[finger] ? home + direction * (kThumbReach * Canvas::PixelsPerUnit()) : home);
}

}  // namespace ww
