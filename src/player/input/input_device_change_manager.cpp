/*
 * Copies the engine's active device into two globals and passes each change on by signal, from one
 * object that outlives scenes.
 */
#include "player/input/input_device_change_manager.h"

#include "core/globals.h"

namespace ww {

InputDeviceChangeManager& InputDeviceChangeManager::Create() {
  if (!Instance) {
    Instance = &NewObject("InputDeviceChangeManager").Add<InputDeviceChangeManager>();
    Instance->object.Persist();
  }
  return *Instance;
}

void InputDeviceChangeManager::OnCreate() {
  SetDeviceType(HasActiveControl());
  GetInput().onDeviceChanged.Listen(*this, [this] {
    // Must come before the signal: InputController's listener ignores the device passed to it and
    // reads the globals.
    SetDeviceType(HasActiveControl());
    OnInputDeviceChanged.Raise(HasActiveControl());
  });
}

void InputDeviceChangeManager::SetDeviceType(Device device) {
  // For a device that is neither touch nor pad, both are false.
  globals.mobileControls = device == Device::kTouch;
  globals.isJoystickConnected = device == Device::kPad;
}

bool InputDeviceChangeManager::IsSonyPad() {
  const Pad* pad = GetInput().ActivePad();
  return pad && pad->manufacturer.find("Sony") != std::string::npos;
}

void JoyStickButtonGuide::Start() {
  InputDeviceChangeManager::Create().OnInputDeviceChanged.Listen(*this, [this](Device used) { OnDeviceChange(used); });
}

}  // namespace ww
