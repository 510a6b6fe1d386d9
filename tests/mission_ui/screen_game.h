/*
 * Lets a test play the same steps with keyboard and mouse, a pad or a finger. The device is fixed
 * at construction, and the helpers turn a step such as confirm or cancel into its key or tap.
 * Others lead through the end screen, from the win to the chest to the buttons.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "mission_ui/ending/game_over_mobile.h"
#include "mission_ui/widgets/custom_button.h"
#include "support/test_game.h"

namespace ww {

inline constexpr Device kDevices[] = {Device::kKeyboardAndMouse, Device::kPad, Device::kTouch};

/// The game, played with one device alone.
class ScreenGame : public TestGame {
 public:
  explicit ScreenGame(const TestSetup& setup, Device device = Device::kKeyboardAndMouse)
      : TestGame(setup), device(device) {
    if (device == Device::kPad) Send(PadAddedEvent{});
    // A first tap in the corner makes the game see touch input before the test begins.
    if (device == Device::kTouch) Tap({1, 1});
  }

  static Vec2 Middle(ObjectRef target) { return target.Get()->WorldRect().Centre(); }

  /// Submit, or a tap on that object.
  void Confirm(ObjectRef target) {
    // Only a finger uses the target. Keys confirm whatever is selected, so the caller must have
    // the selection there.
    if (device == Device::kTouch) return Tap(Middle(target));
    Press(device == Device::kPad ? Key::kPadSouth : Key::kReturn);
  }

  /// Moves the selection that far forwards, or back, and confirms; a finger goes straight to the object.
  void Choose(ObjectRef target, int moves) {
    const bool pad = device == Device::kPad;
    const Key key = moves > 0 ? (pad ? Key::kPadRight : Key::kRight) : (pad ? Key::kPadLeft : Key::kLeft);
    for (int move = 0; device != Device::kTouch && move < std::abs(moves); ++move) Press(key);
    Confirm(target);
  }

  void Cancel() { Press(device == Device::kPad ? Key::kPadEast : Key::kEscape); }

  GameOverMobile& EndScreen() const { return *Find<GameOverMobile>(); }

  void WinToChest() {
    WinMission();
    // A failed assertion leaves this helper but not the test that called it, which then runs on.
    ASSERT_TRUE(WaitUntil([&] { return EndScreen().hasChestDropped; }, 30));
  }

  void OpenChest() { Confirm(EndScreen().object.Find("ChestButton")); }

  void WaitForButtons() {
    ASSERT_TRUE(WaitUntil([&] { return EndScreen().buttonsContainer->IsActive(); }, 30));
  }

  Device device;
};

}  // namespace ww
