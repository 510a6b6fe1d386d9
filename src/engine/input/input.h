#pragma once

#include <bitset>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/signal.h"
#include "engine/input/input_event.h"

namespace ww {

class ActionMaps;

enum class Device : std::uint8_t { kKeyboardAndMouse, kPad, kTouch };

struct Pad {
  int id = 0;
  std::string name;
  std::string manufacturer;
};

/// A finger as of this step. It has one phase a step, and is listed for the last time when it ends.
struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::kBegan;
  Vec2 position;
  Vec2 delta;
};

/// The state of the player's devices, brought up to date at the start of each step. Polling is never blocked by the
/// interface. Positions are pixels from the bottom left.
class Input {
 public:
  Input();
  ~Input();

  /// Queues an event for the next step.
  void Post(InputEvent event) { queue.push_back(std::move(event)); }

  bool IsHeld(Key key) const { return held[static_cast<size_t>(key)]; }
  /// In this step.
  bool WasPressed(Key key) const { return pressed[static_cast<size_t>(key)]; }
  bool WasReleased(Key key) const { return released[static_cast<size_t>(key)]; }
  /// Exactly zero within the dead zone.
  Vec2 StickValue(Stick stick) const { return sticks[static_cast<size_t>(stick)]; }
  const std::string& TypedText() const { return typed; }

  Vec2 MousePosition() const { return mousePosition; }
  const std::vector<Touch>& Touches() const { return touches; }
  /// The first finger, or else the mouse with its left button, told as a touch.
  const std::optional<Touch>& PrimaryTouch() const { return primaryTouch; }
  /// Where the mouse or the first finger last was.
  Vec2 PointerPosition() const { return pointerPosition; }
  /// The left button or a finger, in this step.
  bool WasPointerPressed() const;
  bool WasPointerReleased() const;

  /// The one used last. Plugging a pad in makes it active; losing it falls back to the device before.
  Device ActiveDevice() const { return activeDevice; }
  /// Null unless a pad is the active device.
  const Pad* ActivePad() const;

  /// Raised before the event that caused the change has any other effect.
  Signal<> onDeviceChanged;
  /// Each finger's down, move and up (or cancel).
  Signal<const Touch&> onTouch;

  /// Whether the window shows the system's pointer.
  bool cursorVisible = true;

  // For the world and the action sets.
  void Process();
  ActionMaps& Maps() { return *maps; }

 private:
  using Keys = std::bitset<static_cast<size_t>(Key::kCount)>;

  void BeginStep();
  bool MustWait(const InputEvent& event) const;
  void Apply(const KeyEvent& event);
  void Apply(const TextEvent& event);
  void Apply(const MouseMoveEvent& event);
  void Apply(const TouchEvent& event);
  void Apply(const StickEvent& event);
  void Apply(const PadAddedEvent& event);
  void Apply(const PadRemovedEvent& event);
  void Apply(const FocusLostEvent& event);
  void SetKey(Key key, bool down);
  void Use(Device device, int pad = 0);
  void UpdatePrimaryTouch(Vec2 mouseDelta);

  std::unique_ptr<ActionMaps> maps;
  std::vector<InputEvent> queue;
  Keys held;
  Keys pressed;
  Keys released;
  Vec2 sticks[2];
  std::string typed;
  Vec2 mousePosition;
  Vec2 pointerPosition;
  std::vector<Touch> touches;
  std::optional<Touch> primaryTouch;
  std::vector<Pad> pads;
  Device activeDevice = Device::kKeyboardAndMouse;
  Device deviceBeforePad = Device::kKeyboardAndMouse;
  int activePad = 0;
};

/// The running world's.
Input& GetInput();

}  // namespace ww
