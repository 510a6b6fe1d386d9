/*
 * Applies the queued events to the polled state once a step and passes them on to the pointer
 * router, the action maps and the signals. Process first clears what belonged to the last step,
 * then applies events in order until one has to wait for the next step. Key changes go through
 * SetKey and changes of device through Use, so that the bookkeeping and notices stay in one place.
 */
#include "engine/input/input.h"

#include <utility>

#include "engine/input/action_maps.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer_router.h"

namespace ww {
namespace {

constexpr float kDeadZone = 0.18f;
// Rescales what lies between the two limits to 0 to 1: a push of 0.18 gives 0, 0.565 gives 0.5,
// and 0.95 or more gives 1. The direction is kept.
constexpr float kFullDeflection = 0.95f;
/// Pixels. A mouse that is only nudged does not take over from the pad.
constexpr float kMouseNudge = 2;

PointerRouter& Pointers() { return *World::Current().pointers; }
// Relies on the pad's keys being the last in the enum.
bool IsPadKey(Key key) { return key >= Key::kPadSouth; }
bool IsOver(const Touch& touch) { return touch.phase == TouchPhase::kEnded || touch.phase == TouchPhase::kCanceled; }

Vec2 WithDeadZone(Vec2 raw) {
  const float reach = Clamp01((Length(raw) - kDeadZone) / (kFullDeflection - kDeadZone));
  return reach > 0 ? Normalized(raw) * reach : Vec2{};
}

}  // namespace

Input& GetInput() { return *World::Current().input; }

Input::Input() : maps(std::make_unique<ActionMaps>()) {}
Input::~Input() = default;

bool Input::WasPointerPressed() const {
  return WasPressed(Key::kMouseLeft) || std::ranges::count(touches, TouchPhase::kBegan, &Touch::phase) > 0;
}

// A canceled touch does not count as a release.
bool Input::WasPointerReleased() const {
  return WasReleased(Key::kMouseLeft) || std::ranges::count(touches, TouchPhase::kEnded, &Touch::phase) > 0;
}

// The pointer leads into the list of pads, so do not keep it past a pad's coming or going.
const Pad* Input::ActivePad() const {
  const auto found = std::ranges::find(pads, activePad, &Pad::id);
  return activeDevice == Device::kPad && found != pads.end() ? &*found : nullptr;
}

void Input::Process() {
  BeginStep();
  const Vec2 mouseBefore = mousePosition;
  size_t taken = 0;
  // Stops at the first event that must wait and leaves all behind it queued, which keeps their
  // order. If a key goes down and up within one step, the up, and a mouse move after it, are
  // applied in the next.
  for (; taken < queue.size() && !MustWait(queue[taken]); ++taken) {
    // The event is moved into a temporary, so it outlives a growing queue if a handler posts
    // another.
    std::visit([this](const auto& event) { Apply(event); }, InputEvent(std::move(queue[taken])));
  }
  queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(taken));
  UpdatePrimaryTouch(mousePosition - mouseBefore);
  Pointers().Refresh();
}

void Input::BeginStep() {
  pressed.reset();
  released.reset();
  typed.clear();
  std::erase_if(touches, IsOver);
  // Resets the phase and the delta, leaving the finger and its position.
  for (Touch& touch : touches) touch = {touch.finger, TouchPhase::kStationary, touch.position};
}

// A key or finger changes state only once a step, so that polling sees even the briefest tap.
bool Input::MustWait(const InputEvent& event) const {
  if (const auto* key = std::get_if<KeyEvent>(&event)) return WasPressed(key->key) || WasReleased(key->key);
  const auto* touch = std::get_if<TouchEvent>(&event);
  if (!touch || touch->phase == TouchPhase::kMoved) return false;
  const auto known = std::ranges::find(touches, touch->finger, &Touch::finger);
  // An end waits if the finger began in this step, and a new touch waits while an ended one with
  // the same number is still listed.
  return known != touches.end() && (known->phase == TouchPhase::kBegan || IsOver(*known));
}

void Input::Apply(const KeyEvent& event) {
  // Only a press changes the active device; letting go of a key does not.
  if (event.down) Use(IsPadKey(event.key) ? Device::kPad : Device::kKeyboardAndMouse, event.pad);
  SetKey(event.key, event.down);
}

void Input::SetKey(Key key, bool down) {
  // Repeats end here, so callers may release keys without asking whether they are held.
  if (IsHeld(key) == down) return;
  held[static_cast<size_t>(key)] = down;
  (down ? pressed : released).set(static_cast<size_t>(key));
  // The pointer router hears of the left button before the actions are evaluated.
  if (key == Key::kMouseLeft) {
    pointerPosition = mousePosition;
    const PointerEvent event{mousePosition};
    down ? Pointers().Down(event) : Pointers().Up(event);
  }
  maps->Evaluate(*this);
}

void Input::Apply(const TextEvent& event) { typed += event.text; }

void Input::Apply(const MouseMoveEvent& event) {
  // The position is stored even when the move is too small to change the device. The distance is
  // that of a single event.
  if (Distance(std::exchange(mousePosition, event.position), event.position) > kMouseNudge)
    Use(Device::kKeyboardAndMouse);
  if (activeDevice != Device::kKeyboardAndMouse) return;
  pointerPosition = mousePosition;
  Pointers().Move({mousePosition});
}

void Input::Apply(const TouchEvent& event) {
  const auto known = std::ranges::find(touches, event.finger, &Touch::finger);
  const bool begins = event.phase == TouchPhase::kBegan;
  // A touch must begin with an unknown finger, and go on or end with a known one that is not over
  // yet. All else is dropped.
  if (begins != (known == touches.end()) || (!begins && IsOver(*known))) return;
  if (begins) Use(Device::kTouch);

  Touch& touch = begins ? touches.emplace_back(Touch{event.finger, event.phase, event.position}) : *known;
  // Adds up over the step: moves of 3 and 4 pixels to the right give a delta of 7.
  touch.delta += event.position - std::exchange(touch.position, event.position);
  // A finger that began in this step stays kBegan even if it moves, so that polling does not miss
  // the start.
  if (touch.phase != TouchPhase::kBegan) touch.phase = event.phase;
  if (&touch == &touches.front()) pointerPosition = event.position;

  // Listeners get the event's own phase, which may be kMoved while the listed touch still says
  // kBegan.
  const Touch notice{event.finger, event.phase, event.position, touch.delta};
  onTouch.Raise(notice);
  const PointerEvent pointer{event.position, event.finger};
  switch (event.phase) {
    case TouchPhase::kBegan: return Pointers().Down(pointer);
    case TouchPhase::kMoved: return Pointers().Move(pointer);
    // An end is an Up and then a Remove; a cancel is a Remove without the Up.
    case TouchPhase::kEnded: Pointers().Up(pointer); [[fallthrough]];
    case TouchPhase::kCanceled: return Pointers().Remove(event.finger);
    case TouchPhase::kStationary: return;
  }
}

void Input::Apply(const StickEvent& event) {
  const Vec2 value = WithDeadZone(event.value);
  // A stick within the dead zone does not make its pad active.
  if (value != Vec2{}) Use(Device::kPad, event.pad);
  sticks[static_cast<size_t>(event.stick)] = value;
  maps->Evaluate(*this);
}

void Input::Apply(const PadAddedEvent& event) {
  // A pad added again under the same id replaces its entry and moves to the back.
  std::erase_if(pads, [&](const Pad& pad) { return pad.id == event.pad; });
  pads.push_back({event.pad, event.name, event.manufacturer});
  Use(Device::kPad, event.pad);
}

void Input::Apply(const PadRemovedEvent& event) {
  std::erase_if(pads, [&](const Pad& pad) { return pad.id == event.pad; });
  // The keys and sticks are not kept by pad, so they are let go only when the active pad leaves.
  if (event.pad != activePad) return;
  sticks[0] = sticks[1] = {};
  for (auto key = static_cast<size_t>(Key::kPadSouth); key < held.size(); ++key) SetKey(static_cast<Key>(key), false);
  // SetKey evaluates only when a key changes; this call covers the centered sticks.
  maps->Evaluate(*this);
  // The pad added last takes over, or without any pad the device used before.
  if (activeDevice == Device::kPad) pads.empty() ? Use(deviceBeforePad) : Use(Device::kPad, pads.back().id);
}

void Input::Apply(const FocusLostEvent&) {
  Pointers().Remove(PointerEvent::kMouse);
  sticks[0] = sticks[1] = {};
  for (size_t key = 0; key < held.size(); ++key) SetKey(static_cast<Key>(key), false);
  maps->Evaluate(*this);
  for (Touch& touch : touches) {
    if (IsOver(touch)) continue;
    // Clears a kBegan of this step, which would otherwise keep the cancel from being recorded.
    touch.phase = TouchPhase::kStationary;
    Apply(TouchEvent{touch.finger, TouchPhase::kCanceled, touch.position});
  }
}

void Input::Use(Device device, int pad) {
  if (device == activeDevice && (device != Device::kPad || pad == activePad)) return;
  // Going from one pad to another does not overwrite the device to fall back to.
  if (activeDevice != Device::kPad) deviceBeforePad = activeDevice;
  if (device == Device::kPad) activePad = pad;
  activeDevice = device;
  // A resting mouse must not go on hovering over things while another device is in use.
  if (device != Device::kKeyboardAndMouse) Pointers().Remove(PointerEvent::kMouse);
  onDeviceChanged.Raise();
}

// Fingers come before the mouse. The press is tested before the release and the hold, and starts
// with a zero delta.
void Input::UpdatePrimaryTouch(Vec2 mouseDelta) {
  const auto mouse = [&](TouchPhase phase) { return Touch{PointerEvent::kMouse, phase, mousePosition, mouseDelta}; };
  if (!touches.empty()) {
    primaryTouch = touches.front();
  } else if (WasPressed(Key::kMouseLeft)) {
    primaryTouch = Touch{PointerEvent::kMouse, TouchPhase::kBegan, mousePosition};
  } else if (WasReleased(Key::kMouseLeft)) {
    primaryTouch = mouse(TouchPhase::kEnded);
  } else if (IsHeld(Key::kMouseLeft)) {
    primaryTouch = mouse(mouseDelta == Vec2{} ? TouchPhase::kStationary : TouchPhase::kMoved);
  } else {
    primaryTouch.reset();
  }
}

}  // namespace ww
