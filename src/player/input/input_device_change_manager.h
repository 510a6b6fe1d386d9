#pragma once

#include "engine/engine.h"

namespace ww {

/// Keeps `mobileControls` and `isJoystickConnected` of `Globals` in step with the device used last, for the whole run.
/// Nothing else should write those two.
class InputDeviceChangeManager : public Component {
 public:
  static inline Handle<InputDeviceChangeManager> Instance;

  /// The one that exists, or else a new one.
  static InputDeviceChangeManager& Create();

  static Device HasActiveControl() { return GetInput().ActiveDevice(); }
  /// The pad in use has shapes on its buttons, not letters.
  static bool IsSonyPad();

  /// Raised once the globals are up to date.
  Signal<Device> OnInputDeviceChanged;

 private:
  void OnCreate() override;
  static void SetDeviceType(Device device);
};

/// The place of a screen's pad-button hints. It hears of device changes, but its hints stay as they are.
class JoyStickButtonGuide : public Component {
 private:
  void Start() override;
  void OnDeviceChange(Device /*device*/) {}
};

}  // namespace ww
