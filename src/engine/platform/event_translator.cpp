/*
 * Translates SDL's events into the engine's own and posts them to an Input, which applies them
 * later. Key, button and axis codes are mapped to Key and Stick, and positions become pixels from
 * the bottom left. The translator remembers only what single SDL events leave out: the open pads
 * with their sticks and triggers, the numbers of the fingers that are down, and the window's size.
 */
#include "engine/platform/event_translator.h"

#include <optional>
#include <utility>

#include "engine/base/log.h"

namespace ww {
namespace {

/// Two thresholds, so that a trigger resting near one does not chatter.
constexpr float kTriggerPress = 0.4f;
// A trigger at 0.3 counts as up on its way in, but once it has passed 0.4 it stays down at 0.3,
// until it falls to 0.25.
constexpr float kTriggerRelease = 0.25f;

// The 0 key is listed here because SDL puts it after 9, whereas Key puts it before 1, so it does
// not fit the run of digits in KeyOf.
constexpr std::pair<int, Key> kNamedKeys[] = {
    {SDL_SCANCODE_0, Key::k0},           {SDL_SCANCODE_UP, Key::kUp},
    {SDL_SCANCODE_DOWN, Key::kDown},     {SDL_SCANCODE_LEFT, Key::kLeft},
    {SDL_SCANCODE_RIGHT, Key::kRight},   {SDL_SCANCODE_SPACE, Key::kSpace},
    {SDL_SCANCODE_RETURN, Key::kReturn}, {SDL_SCANCODE_KP_ENTER, Key::kReturn},
    {SDL_SCANCODE_ESCAPE, Key::kEscape}, {SDL_SCANCODE_BACKSPACE, Key::kBackspace},
    {SDL_SCANCODE_TAB, Key::kTab},       {SDL_SCANCODE_LSHIFT, Key::kShift},
    {SDL_SCANCODE_RSHIFT, Key::kShift},  {SDL_SCANCODE_LCTRL, Key::kControl},
    {SDL_SCANCODE_RCTRL, Key::kControl},
};

constexpr std::pair<int, Key> kMouseButtons[] = {
    {SDL_BUTTON_LEFT, Key::kMouseLeft},
    {SDL_BUTTON_RIGHT, Key::kMouseRight},
    {SDL_BUTTON_MIDDLE, Key::kMouseMiddle},
};

constexpr std::pair<int, Key> kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, Key::kPadSouth},
    {SDL_CONTROLLER_BUTTON_B, Key::kPadEast},
    {SDL_CONTROLLER_BUTTON_X, Key::kPadWest},
    {SDL_CONTROLLER_BUTTON_Y, Key::kPadNorth},
    {SDL_CONTROLLER_BUTTON_START, Key::kPadStart},
    {SDL_CONTROLLER_BUTTON_BACK, Key::kPadSelect},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::kPadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::kPadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::kPadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::kPadRight},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::kPadLeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::kPadRightShoulder},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, Key::kPadLeftStickPress},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, Key::kPadRightStickPress},
};

/// By USB vendor number.
constexpr std::pair<int, const char*> kMakers[] = {
    {0x045e, "Microsoft"},
    {0x054c, "Sony Interactive Entertainment"},
    {0x057e, "Nintendo"},
};

// Searches the table from the front and gives nothing for a code that is not in it. The length is
// deduced from the array.
template <class Value, size_t kCount>
std::optional<Value> LookUp(const std::pair<int, Value> (&table)[kCount], int code) {
  const auto row = std::ranges::find(table, code, &std::pair<int, Value>::first);
  return row == std::end(table) ? std::nullopt : std::optional(row->second);
}

// Letters and the digits 1 to 9 run in the same order in both enums, so the distance from the
// first carries over: SDL_SCANCODE_C lies 2 after SDL_SCANCODE_A and gives Key::kC.
std::optional<Key> KeyOf(SDL_Scancode code) {
  const auto along = [code](Key first, SDL_Scancode firstCode) {
    return static_cast<Key>(static_cast<int>(first) + code - firstCode);
  };
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return along(Key::kA, SDL_SCANCODE_A);
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return along(Key::k1, SDL_SCANCODE_1);
  return LookUp(kNamedKeys, code);
}

}  // namespace

EventTranslator::EventTranslator(Input& input) : input(input) {
  // Keeps SDL from making mouse events out of touches and touches out of mouse events; otherwise
  // one tap or click would be posted twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Pad buttons go by where they lie, whatever is printed on them.
  SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
  // A failure is only logged, as keyboard, mouse and touch work without this subsystem.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) LogWarning("Playing without pads: {}", SDL_GetError());
}

EventTranslator::~EventTranslator() {
  // Closes the controllers while the subsystem still runs. Left to the member's own destruction,
  // they would be closed after it has quit.
  pads.clear();
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Mouse positions are divided by the points, so neither side may be zero. Until the first call
// both sizes are 1 by 1.
void EventTranslator::SetWindowSize(Vec2 points, Vec2 pixels) {
  windowPoints = points;
  windowPixels = pixels;
}

void EventTranslator::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return OnKey(event.key);
    case SDL_TEXTINPUT: return input.Post(TextEvent{event.text.text});
    case SDL_MOUSEMOTION: return MoveMouse(event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return OnMouseButton(event.button);
    case SDL_FINGERDOWN: return OnFinger(event.tfinger, TouchPhase::kBegan);
    case SDL_FINGERMOTION: return OnFinger(event.tfinger, TouchPhase::kMoved);
    case SDL_FINGERUP: return OnFinger(event.tfinger, TouchPhase::kEnded);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: return OnPadButton(event.cbutton);
    case SDL_CONTROLLERAXISMOTION: return OnPadAxis(event.caxis);
    // Here SDL gives a device index, but for a removal the instance id, which is the key of the
    // pads map.
    case SDL_CONTROLLERDEVICEADDED: return AddPad(event.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED:
      // Erasing closes the controller. A pad that was never opened is not reported.
      if (pads.erase(event.cdevice.which)) input.Post(PadRemovedEvent{event.cdevice.which});
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Input cancels its touches on this event, so their names are forgotten too. Later motion
        // or lifting of those fingers is then dropped until they touch down anew.
        fingers.clear();
        input.Post(FocusLostEvent{});
      }
      return;
    default: return;
  }
}

Vec2 EventTranslator::ToPixels(Vec2 sharesFromTopLeft) const {
  // Flips y: in a window of 800 by 600 pixels, the shares 0.25 and 0.25 become 200 and 450.
  return Vec2{sharesFromTopLeft.x, 1 - sharesFromTopLeft.y} * windowPixels;
}

void EventTranslator::MoveMouse(int x, int y) {
  // Going by shares of the window evens out points and pixels: x 100 in a window 400 points and
  // 800 pixels wide is a share of 0.25, thus pixel 200.
  input.Post(
      MouseMoveEvent{ToPixels({static_cast<float>(x) / windowPoints.x, static_cast<float>(y) / windowPoints.y})});
}

void EventTranslator::OnKey(const SDL_KeyboardEvent& event) {
  const std::optional<Key> key = KeyOf(event.keysym.scancode);
  // The system's repeats for a held key are dropped, as are keys without a Key.
  if (key && !event.repeat) input.Post(KeyEvent{*key, event.state == SDL_PRESSED});
}

void EventTranslator::OnMouseButton(const SDL_MouseButtonEvent& event) {
  // Input places a click at the last known mouse position, so the move has to be posted before the
  // button.
  MoveMouse(event.x, event.y);
  if (const auto key = LookUp(kMouseButtons, event.button)) input.Post(KeyEvent{*key, event.state == SDL_PRESSED});
}

void EventTranslator::OnFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
  // A laptop's trackpad reports fingers too, but is a mouse.
  if (SDL_GetNumTouchDevices() > 0 && SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
  // A finger's id is paired with its touch device's, so that equal ids on two devices stay apart.
  const std::pair name(event.touchId, event.fingerId);
  if (phase == TouchPhase::kBegan) {
    // Takes the lowest number not in use: with 0 and 2 down, the next finger is 1.
    int number = 0;
    while (std::ranges::any_of(fingers, [&](const auto& finger) { return finger.second == number; })) ++number;
    fingers.emplace(name, number);
  }
  const auto finger = fingers.find(name);
  // Skips fingers whose start was not recorded, or that were forgotten when the focus was lost.
  if (finger == fingers.end()) return;
  input.Post(TouchEvent{finger->second, phase, ToPixels({event.x, event.y})});
  // The number is free at once. Should a new finger take it within the same step, Input holds that
  // touch back until the ended one is gone.
  if (phase == TouchPhase::kEnded) fingers.erase(finger);
}

void EventTranslator::OnPadButton(const SDL_ControllerButtonEvent& event) {
  // Buttons that are not in the table are ignored.
  if (const auto key = LookUp(kPadButtons, event.button)) {
    input.Post(KeyEvent{*key, event.state == SDL_PRESSED, event.which});
  }
}

void EventTranslator::OnPadAxis(const SDL_ControllerAxisEvent& event) {
  const auto found = pads.find(event.which);
  if (found == pads.end()) return;
  OpenPad& pad = found->second;
  // SDL's axes run from -32768 to 32767, so the lowest value would come out just under -1 without
  // the limit.
  const float value = std::max(static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX, -1.0f);

  // The two triggers come after the four stick axes in SDL's enum.
  if (event.axis >= SDL_CONTROLLER_AXIS_TRIGGERLEFT) {
    const bool right = event.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    // The threshold depends on whether the trigger was down before; the bool also picks its place
    // in the array.
    const bool down = value > (pad.triggers[right] ? kTriggerRelease : kTriggerPress);
    // Posts only when the state flips, not for every small movement of the trigger.
    if (std::exchange(pad.triggers[right], down) != down) {
      input.Post(KeyEvent{right ? Key::kPadRightTrigger : Key::kPadLeftTrigger, down, event.which});
    }
    return;
  }
  const bool right = event.axis >= SDL_CONTROLLER_AXIS_RIGHTX;
  if (event.axis == SDL_CONTROLLER_AXIS_LEFTX || event.axis == SDL_CONTROLLER_AXIS_RIGHTX) {
    pad.sticks[right].x = value;
  } else {
    // SDL counts y downward, and StickEvent upward.
    pad.sticks[right].y = -value;
  }
  // SDL reports one axis at a time, so the other one is taken from what was stored before.
  input.Post(StickEvent{right ? Stick::kRight : Stick::kLeft, pad.sticks[right], event.which});
}

void EventTranslator::AddPad(int deviceIndex) {
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  // A pad that is already open is not opened or announced again.
  SDL_GameController* controller = pads.contains(id) ? nullptr : SDL_GameControllerOpen(deviceIndex);
  if (!controller) return;
  // The map's entry owns the controller from here on; the plain pointer is only used for the
  // queries below.
  pads.emplace(id, OpenPad{{controller, SDL_GameControllerClose}});
  const char* name = SDL_GameControllerName(controller);
  // SDL may have no name for the pad, which then gets an empty one. A vendor outside the table
  // becomes "Other".
  input.Post(
      PadAddedEvent{id, name ? name : "", LookUp(kMakers, SDL_GameControllerGetVendor(controller)).value_or("Other")});
}

}  // namespace ww
