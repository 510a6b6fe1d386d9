#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>

#include "core/state_machine.h"

namespace ww {

class RovoZara;
class Skeleton;

class RovoZaraStateMachine : public StateMachine {
 public:
  /// With all her states, and none entered.
  static std::unique_ptr<RovoZaraStateMachine> Create(RovoZara& okto);
};

/// What Rovo Zara's states share: a clock, her guard, and her body's animation track. Any may follow any other.
class OktoState : public State {
 public:
  explicit OktoState(RovoZara& okto) : okto(okto) {}

  void DidEnterWithPreviousState(State* previous) final;
  void UpdateState() final;
  bool IsValidNextState(const State& state) const final { return &state != this; }
  /// Drops her guard.
  void WillExitWithNextState(State& nextState) override;

 protected:
  virtual void Enter() = 0;
  virtual void Update() {}

  Skeleton& Body() const;
  /// Plays these in turn, once each, and gives the seconds that they take.
  float Perform(std::initializer_list<std::string_view> animations) const;
  /// Gives the seconds of one pass.
  float Loop(std::string_view animation) const;
  float ThenLoop(std::string_view animation) const;
  /// She takes no damage until this state is left.
  void Guard() const;
  /// Brings her origin that far under the floor line.
  void SinkTo(float depth) const;
  /// How far she has gone past the plane, the way that she faces.
  float LeadOnPlayer() const;
  /// After an attack from afar: a plane that is near gets the tentacle.
  void FollowUpIfDue();

  bool IsDue() const { return currentTime > timeToRun; }
  template <class Next>
  void GoTo() {
    GetStateMachine()->EnterState<Next>();
  }
  template <class Previous>
  bool CameFrom() const {
    return previousState == GetStateMachine()->FindState<Previous>();
  }

  RovoZara& okto;
  float timeToRun = 0;
  float currentTime = 0;

 private:
  const State* previousState = nullptr;
};

/// Rises from the floor.
struct OktoStateEntry : OktoState {
  using OktoState::OktoState;
  std::string_view GetStateType() const override { return "OktoStateEntry"; }
  void Enter() override;
  void Update() override;
  void WillExitWithNextState(State& nextState) override;
};

/// Stands and fires her sonic guns.
struct OktoStateIdleGround : OktoState {
  using OktoState::OktoState;
  std::string_view GetStateType() const override { return "OktoStateIdleGround"; }
  void Enter() override;
  void Update() override;
};

/// Walks past the plane, laying mines.
struct OktoStateWalkGround : OktoState {
  using OktoState::OktoState;
  std::string_view GetStateType() const override { return "OktoStateWalkGround"; }
  void Enter() override;
  void Update() override;
};

/// Shuts herself in her shell, which fires missiles.
struct OktoStateBlock : OktoState {
  using OktoState::OktoState;
  std::string_view GetStateType() const override { return "OktoStateBlock"; }
  void Enter() override;
  void Update() override;
};

/// Throws off guns and shell, and leaves the floor.
struct OktoStateEntryPhase2 : OktoState {
  using OktoState::OktoState;
  std::string_view GetStateType() const override { return "OktoStateEntryPhase2"; }
  void Enter() override;
  void Update() override;
};

/// Hovers, and chooses what comes next: dashes and attacks take turns.
struct OktoStateIdlePhase2 : OktoState {
  using OktoState::OktoState;
  std::string_view GetStateType() const override { return "OktoStateIdlePhase2"; }
  void Enter() override;
  void Update() override;
};

/// Dashes at the plane and past it.
struct OktoStateWalkPhase2 : OktoState {
  using OktoState::OktoState;
  std::string_view GetStateType() const override { return "OktoStateWalkPhase2"; }
  void Enter() override;
  void Update() override;
};

/// Hides in a pearl, which fires missiles.
struct OktoStateBlockPhase2 : OktoState {
  using OktoState::OktoState;
  std::string_view GetStateType() const override { return "OktoStateBlockPhase2"; }
  void Enter() override;
  void Update() override;
};

struct OktoStateSummonJellyFish : OktoState {
  using OktoState::OktoState;
  std::string_view GetStateType() const override { return "OktoStateSummonJellyFish"; }
  void Enter() override;
  void Update() override;
};

/// Three pairs of rockets from her claws.
struct OktoStateDoubleRocket : OktoState {
  using OktoState::OktoState;
  std::string_view GetStateType() const override { return "OktoStateDoubleRocket"; }
  void Enter() override;
  void Update() override;
};

struct OktoStateTentacleAttack : OktoState {
  using OktoState::OktoState;
  std::string_view GetStateType() const override { return "OktoStateTentacleAttack"; }
  void Enter() override;
  void Update() override;
};

struct OktoStateEntryPhase3 : OktoState {
  using OktoState::OktoState;
  std::string_view GetStateType() const override { return "OktoStateEntryPhase3"; }
  void Enter() override;
  void Update() override;
};

/// Volleys from the pinchers, until the last pair is cut.
struct OktoStateAttackPhase3 : OktoState {
  using OktoState::OktoState;
  std::string_view GetStateType() const override { return "OktoStateAttackPhase3"; }
  void Enter() override;
};

/// Sinks to the floor.
struct OktoStateEntryPhase4 : OktoState {
  using OktoState::OktoState;
  std::string_view GetStateType() const override { return "OktoStateEntryPhase4"; }
  void Enter() override;
  void Update() override;
};

/// Left when the last jellyfish has come.
struct OktoStateSummonJellyFishSwarm : OktoState {
  using OktoState::OktoState;
  std::string_view GetStateType() const override { return "OktoStateSummonJellyFishSwarm"; }
  void Enter() override;
};

struct OktoStateIdlePhase4 : OktoState {
  using OktoState::OktoState;
  std::string_view GetStateType() const override { return "OktoStateIdlePhase4"; }
  void Enter() override;
  void Update() override;
};

/// Leaps and fires, again and again.
struct OktoStateAttackPhase4 : OktoState {
  using OktoState::OktoState;
  std::string_view GetStateType() const override { return "OktoStateAttackPhase4"; }
  void Enter() override;
  void Update() override;
};

struct OktoStateDeath : OktoState {
  using OktoState::OktoState;
  std::string_view GetStateType() const override { return "OktoStateDeath"; }
  void Enter() override;
};

}  // namespace ww
