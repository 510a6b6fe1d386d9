#pragma once

#include "core/state_machine.h"

namespace ww {

class CuteusShip;

/// The moods of the ship's captain. It starts in none, is changed only by `SetState`, and needs no ticking.
class ShipStateMachine : public StateMachine {
 public:
  static std::unique_ptr<ShipStateMachine> Create(CuteusShip& owner);

  CuteusShip* ship = nullptr;
};

class CaptainState : public State {
 public:
  void DidEnterWithPreviousState(State* previousState) override;
  std::string_view GetStateType() const override { return type; }

 protected:
  /// The captain makes the gesture, if there is one, as the mood begins. Its event sets off the attack.
  explicit CaptainState(std::string_view type, std::string_view gesture = {}) : type(type), gesture(gesture) {}

 private:
  std::string_view type;
  std::string_view gesture;
};

struct CapStateIdle : CaptainState {
  CapStateIdle() : CaptainState("idle") {}
};

/// He throws blades.
struct CapStateRed : CaptainState {
  CapStateRed() : CaptainState("red", "redShoot") {}
};

/// He calls down lightning.
struct CapStateBlue : CaptainState {
  CapStateBlue() : CaptainState("blue", "blueShoot") {}
};

struct CapStateDeath : CaptainState {
  CapStateDeath() : CaptainState("death") {}
};

}  // namespace ww
