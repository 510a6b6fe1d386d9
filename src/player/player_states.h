#pragma once

#include "core/state_machine.h"

namespace ww {

class PlayerController;

/// Chooses the plane's body animation. It starts in `PlayerIdle`.
class PlayerStateMachine : public StateMachine {
 public:
  explicit PlayerStateMachine(PlayerController& player);
};

/// A state of the plane, whose entry step is skipped once the plane is destroyed.
class PlayerState : public State {
 public:
  PlayerState(PlayerController& player, std::string_view name) : player(player), name(name) {}

  void DidEnterWithPreviousState(State* previousState) override;
  std::string_view GetStateType() const final { return name; }

 protected:
  virtual void Enter() {}
  bool IsMoving() const;

  PlayerController& player;

 private:
  std::string_view name;
};

class PlayerIdle : public PlayerState {
 public:
  explicit PlayerIdle(PlayerController& player) : PlayerState(player, "Idle") {}
  void Enter() override;
  void UpdateState() override;
};

class PlayerFlying : public PlayerState {
 public:
  explicit PlayerFlying(PlayerController& player) : PlayerState(player, "Flying") {}
  void Enter() override;
  void UpdateState() override;
};

/// Left when the flip animation has played.
class PlayerFlip : public PlayerState {
 public:
  explicit PlayerFlip(PlayerController& player) : PlayerState(player, "Flip") {}
  void Enter() override;
};

/// Left when the next dash is allowed.
class PlayerDash : public PlayerState {
 public:
  explicit PlayerDash(PlayerController& player) : PlayerState(player, "Dash") {}
  void Enter() override;
};

class PlayerShoot : public PlayerState {
 public:
  explicit PlayerShoot(PlayerController& player) : PlayerState(player, "Shoot") {}
  void Enter() override;
  void UpdateState() override;
};

/// The pilot bails out.
class PlayerDeath : public PlayerState {
 public:
  explicit PlayerDeath(PlayerController& player) : PlayerState(player, "Death") {}
  void DidEnterWithPreviousState(State* previousState) override;
};

}  // namespace ww
