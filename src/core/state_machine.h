#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace ww {

class StateMachine;

/// One state of a `StateMachine`.
class State {
 public:
  virtual ~State() = default;

  /// `previousState` is null on the machine's first entry. Otherwise it is still the machine's current state here.
  virtual void DidEnterWithPreviousState(State* /*previousState*/) {}
  virtual void UpdateState() {}
  /// Whether `EnterState` may leave this state for `state`.
  virtual bool IsValidNextState(const State& /*state*/) const { return false; }
  virtual void WillExitWithNextState(State& /*nextState*/) {}
  /// The name by which `SetState` tells states apart.
  virtual std::string_view GetStateType() const { return {}; }

  StateMachine* GetStateMachine() const { return stateMachine; }
  void SetStateMachine(StateMachine* machine) { stateMachine = machine; }

 private:
  StateMachine* stateMachine = nullptr;
};

/// Holds one state of each class and ticks the current one. Its states point back at it, so it never moves.
class StateMachine {
 public:
  StateMachine() = default;
  StateMachine(const StateMachine&) = delete;
  StateMachine& operator=(const StateMachine&) = delete;
  virtual ~StateMachine() = default;

  static std::unique_ptr<StateMachine> Create() { return std::make_unique<StateMachine>(); }

  /// Adds a `T` made from `args`, usually its owner. If there is one already, that one stays.
  template <std::derived_from<State> T, class... Args>
  void AddState(Args&&... args) {
    std::unique_ptr<State>& state = states[typeid(T)];
    if (state) return;
    state = std::make_unique<T>(std::forward<Args>(args)...);
    state->SetStateMachine(this);
  }

  template <std::derived_from<State> T>
  T* FindState() const {
    const auto found = states.find(typeid(T));
    return found == states.end() ? nullptr : static_cast<T*>(found->second.get());
  }

  /// Changes to `T` if the current state allows it.
  template <std::derived_from<State> T>
  bool EnterState() {
    return Enter(FindState<T>());
  }

  /// Changes to `T` without asking, unless the current state has the same name.
  template <std::derived_from<State> T>
  bool SetState() {
    return Set(FindState<T>());
  }

  template <std::derived_from<State> T>
  bool IsIn() const {
    return currentState && currentState == FindState<T>();
  }

  void UpdateWithDeltaTime();
  State* GetState() const { return currentState; }

 private:
  bool Enter(State* next);
  bool Set(State* next);
  void ChangeTo(State& next);

  std::unordered_map<std::type_index, std::unique_ptr<State>> states;
  State* currentState = nullptr;
};

}  // namespace ww
