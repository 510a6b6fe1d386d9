/*
 * Watches the distance to the plane on each update and fires once, when it drops below the limit.
 */
#include "core/mission/location_event.h"

#include "core/mission/game_manager.h"
#include "core/observer.h"
#include "player/player_controller.h"
#include "player/player_ping.h"

namespace ww {

LocationEvent& LocationEvent::Create(Vec2 position, bool allowLocationPointer, Callback action) {
  LocationEvent& trigger = NewObject("LocationEvent").Add<LocationEvent>();
  trigger.SetPosition(position);
  trigger.mainFunc = std::move(action);
  if (allowLocationPointer) {
    for (const bool onScreenEdge : {true, false}) PlayerPing::Spawn(trigger, onScreenEdge, PlayerPing::Type::Yellow);
  }
  return trigger;
}

void LocationEvent::Update() {
  if (Distance(Plane().Position(), Position()) >= DistanceToActivate) return;
  // The events go out before the action runs, and both must precede Destroy, which keeps the
  // trigger from firing again.
  for (const std::string& name : eventList) Observer::DispatchCustomEvent(name);
  if (mainFunc) mainFunc();
  object.Destroy();
}

}  // namespace ww
