/*
 * Builds the captain's state machine and plays a state's gesture on entry, reaching the captain
 * through `ship`, which must be set before a state with a gesture begins.
 */
#include "bosses/cuteus/ship_state_machine.h"

#include "bosses/cuteus/cuteus_ship.h"

namespace ww {

std::unique_ptr<ShipStateMachine> ShipStateMachine::Create(CuteusShip& owner) {
  auto machine = std::make_unique<ShipStateMachine>();
  machine->ship = &owner;
  machine->AddState<CapStateIdle>();
  machine->AddState<CapStateBlue>();
  machine->AddState<CapStateRed>();
  machine->AddState<CapStateDeath>();
  return machine;
}

void CaptainState::DidEnterWithPreviousState(State* /*previousState*/) {
  // Idle and death leave the running animation alone.
  if (gesture.empty()) return;
  Skeleton& captain = *static_cast<ShipStateMachine*>(GetStateMachine())->ship->captain;
  captain.PlayThenLoop(gesture, "moving");
}

}  // namespace ww
