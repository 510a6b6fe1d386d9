#pragma once

#include "core/state_machine.h"

namespace ww {

class BotController;

/// A formation of the swarm. It lasts for its time, and then the swarm rests at the portal.
class BotState : public State {
 public:
  explicit BotState(BotController& botController) : botController(botController) {}

 protected:
  void UpdateState() override;
  virtual void MoveToNextState();

  BotController& botController;
  /// Seconds left; set on every entry.
  float timeToRun = 3;
};

/// The rest between two formations, which also chooses the next.
class BotStateIdle : public BotState {
  using BotState::BotState;
  void DidEnterWithPreviousState(State* previous) override;
  void MoveToNextState() override;
  std::string_view GetStateType() const override { return "Idle"; }

  std::string_view previousState;
};

/// Swings through the sky near the plane, and hurts by touch.
class BotStateHammer : public BotState {
  using BotState::BotState;
  void DidEnterWithPreviousState(State* previous) override;
  std::string_view GetStateType() const override { return "Hammer"; }
};

/// Spins up, and flings bots from its middle.
class BotStateStar : public BotState {
  using BotState::BotState;
  void DidEnterWithPreviousState(State* previous) override;
  std::string_view GetStateType() const override { return "Star"; }
};

/// Charges one great shot, and fires it along the water.
class BotStateTank : public BotState {
  using BotState::BotState;
  void DidEnterWithPreviousState(State* previous) override;
  std::string_view GetStateType() const override { return "Tank"; }
};

/// A column on either side of the plane, and a crossfire between them.
class BotStateWall : public BotState {
  using BotState::BotState;
  void DidEnterWithPreviousState(State* previous) override;
  std::string_view GetStateType() const override { return "Wall"; }
};

/// A ring that follows the plane and shoots inwards.
class BotStateCircle : public BotState {
  using BotState::BotState;
  void DidEnterWithPreviousState(State* previous) override;
  void UpdateState() override;
  void MoveToNextState() override;
  std::string_view GetStateType() const override { return "Circle"; }
};

}  // namespace ww
