#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace ww {

/// An unseen trigger. When the plane comes near, it raises its events, runs its action and goes.
class LocationEvent : public Component {
 public:
  /// With `allowLocationPointer`, yellow markers lead the player to it.
  static LocationEvent& Create(Vec2 position, bool allowLocationPointer, Callback action);

  void AddEvent(std::string_view eventName) { eventList.emplace_back(eventName); }

  float DistanceToActivate = 500_pt;

 private:
  void Update() override;

  Callback mainFunc;
  std::vector<std::string> eventList;
};

}  // namespace ww
