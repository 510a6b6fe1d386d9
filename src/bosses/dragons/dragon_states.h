#pragma once

#include "core/state_machine.h"

namespace ww {

class Dragon;

/// How the last dragon hunts. It is in no state until then.
class DragonStateMachine : public StateMachine {
 public:
  explicit DragonStateMachine(Dragon& dragon) : _dragon(dragon) {}
  static std::unique_ptr<DragonStateMachine> Create(Dragon& dragon) {
    return std::make_unique<DragonStateMachine>(dragon);
  }

  Dragon& _dragon;
};

class DragonState : public State {
 protected:
  Dragon& GetDragon() const { return static_cast<DragonStateMachine*>(GetStateMachine())->_dragon; }
  /// Positive when the plane is to her right.
  float GapToPlayer() const;
};

class DragonStateIdle : public DragonState {
  std::string_view GetStateType() const override { return "idle"; }
};

/// Closes on the plane, along her own height.
class DragonStateFly : public DragonState {
  void DidEnterWithPreviousState(State* previousState) override;
  void UpdateState() override;
  std::string_view GetStateType() const override { return "fly"; }
};

/// Hovers and spits at the plane until it gets away.
class DragonStateAttack : public DragonState {
  void DidEnterWithPreviousState(State* previousState) override;
  void UpdateState() override;
  std::string_view GetStateType() const override { return "attack"; }
};

class DragonStateDeath : public DragonState {
  std::string_view GetStateType() const override { return "death"; }
};

}  // namespace ww
