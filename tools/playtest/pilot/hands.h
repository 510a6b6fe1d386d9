#pragma once

#include <array>
#include <optional>

#include "session.h"

namespace ww {

/// What a pilot wants of the plane just now.
struct Controls {
  /// Zero, or one of eight unit directions.
  Vec2 move;
  /// A point in the world.
  std::optional<Vec2> aim;
  bool fire = false;
  bool dash = false;
  bool special = false;
};

/// A player's hands on one device. All that they do reaches the game as input events.
class Hands {
 public:
  explicit Hands(Session& session) : Hands(session, session.options.device) {}
  Hands(Session& session, Device device);

  /// Makes its device the active one, as after a launch.
  void PickUpDevice();

  // For menus. Each takes the steps that it needs.
  void Press(Key key);
  /// With the mouse, or with a finger on a touch screen.
  void Click(Vec2 pixel);
  void Click(const Object& control) { Click(PixelOf(control)); }
  /// Dismisses a line of dialogue or a card.
  void Confirm();
  /// Opens the pause menu.
  void Pause();

  /// Posts the events that bring the controls to that state. Takes no step.
  void Fly(const Controls& controls);
  void LetGo();
  /// Whether the guns point where the pilot says, rather than at the nearest enemy.
  bool AimsFreely() const;

  Session& session;
  const Device device;

 private:
  enum Finger { kSteering, kFiring, kTapping, kFingerCount };

  void FlyByKeyboard(const Controls& controls);
  void FlyByPad(const Controls& controls);
  void FlyByTouch(const Controls& controls);
  bool MustRenewFire(const Controls& controls);
  void SetKey(Key key, bool down);
  void SetStick(Stick stick, Vec2 value);
  void SetFinger(Finger finger, std::optional<Vec2> pixel);
  /// Lands on `home`, and from the next step on leans that way.
  void DragStick(Finger finger, Vec2 home, Vec2 direction);

  std::array<std::optional<Vec2>, kFingerCount> fingers;
  std::array<Vec2, 2> sticks;
  int stepsNotFiring = 0;
  int stepsNotSteering = 0;
};

}  // namespace ww
