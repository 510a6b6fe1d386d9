/*
 * Changes the current state by one of two gates: `Enter` asks the current state for leave, while
 * `Set` compares only names. Both end in `ChangeTo` and return whether a change took place.
 */
#include "core/state_machine.h"

namespace ww {

void StateMachine::UpdateWithDeltaTime() {
  if (currentState) currentState->UpdateState();
}

bool StateMachine::Enter(State* next) {
  if (!next || (currentState && !currentState->IsValidNextState(*next))) return false;
  ChangeTo(*next);
  return true;
}

bool StateMachine::Set(State* next) {
  const std::string_view currentName = currentState ? currentState->GetStateType() : "NULL";
  // Two states that keep the default empty name count as the same one, so the change is refused.
  if (!next || next->GetStateType() == currentName) return false;
  ChangeTo(*next);
  return true;
}

void StateMachine::ChangeTo(State& next) {
  if (!currentState) {
    // On the first entry the new state is already current during its callback.
    currentState = &next;
    next.DidEnterWithPreviousState(nullptr);
    return;
  }
  currentState->WillExitWithNextState(next);
  next.DidEnterWithPreviousState(currentState);
  currentState = &next;
}

}  // namespace ww
