#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/base/math.h"

namespace ww {

// clang-format off
/// Every on-or-off control. Keys are named by where they lie on a US keyboard.
enum class Key : std::uint8_t {
  kA, kB, kC, kD, kE, kF, kG, kH, kI, kJ, kK, kL, kM, kN, kO, kP, kQ, kR, kS, kT, kU, kV, kW, kX, kY, kZ,
  k0, k1, k2, k3, k4, k5, k6, k7, k8, k9,
  kUp, kDown, kLeft, kRight, kSpace, kReturn, kEscape, kBackspace, kTab, kShift, kControl,
  kMouseLeft, kMouseRight, kMouseMiddle,
  kPadSouth, kPadEast, kPadWest, kPadNorth, kPadStart, kPadSelect,
  kPadUp, kPadDown, kPadLeft, kPadRight,
  kPadLeftShoulder, kPadRightShoulder, kPadLeftTrigger, kPadRightTrigger, kPadLeftStickPress, kPadRightStickPress,
  kCount,
};
// clang-format on

enum class Stick : std::uint8_t { kLeft, kRight };
enum class TouchPhase : std::uint8_t { kBegan, kMoved, kStationary, kEnded, kCanceled };

// Positions are pixels from the bottom left; sticks are -1 to 1 with y up, before any dead zone.
struct KeyEvent {
  Key key;
  bool down;
  int pad = 0;
};
struct TextEvent {
  std::string text;
};
struct MouseMoveEvent {
  Vec2 position;
};
struct TouchEvent {
  int finger;
  TouchPhase phase;
  Vec2 position;
};
struct StickEvent {
  Stick stick;
  Vec2 value;
  int pad = 0;
};
struct PadAddedEvent {
  int pad = 0;
  std::string name = {};
  /// May be empty.
  std::string manufacturer = {};
};
struct PadRemovedEvent {
  int pad = 0;
};
/// Lets go of everything held.
struct FocusLostEvent {};

/// All that a player can do, as the window or a test reports it.
using InputEvent = std::variant<KeyEvent, TextEvent, MouseMoveEvent, TouchEvent, StickEvent, PadAddedEvent,
                                PadRemovedEvent, FocusLostEvent>;

}  // namespace ww
