#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"

namespace ww {

/// The event bus. Its names are in "core/events.h".
class Observer {
 public:
  /// The action is heard for as long as its owner, usually `*this`, lives: inactive or not. Registering twice counts
  /// twice.
  static void RegisterCustomEvent(const Tracked& owner, std::string_view eventName, Callback action);
  static void UnregisterCustomEvent(const Tracked& owner, std::string_view eventName);
  /// Runs the actions now, in the order of registration, those registered meanwhile included. An action that
  /// unregisters itself or an earlier one makes this dispatch skip the record that follows it.
  static void DispatchCustomEvent(std::string_view eventName);
  /// One after the other.
  static void DispatchCustomEvents(std::initializer_list<std::string_view> eventNames);

  /// Forgets every listener, for a new run of the game.
  static void Clear() { eventsList.clear(); }

 private:
  struct EventParam {
    Lifeline owner;
    std::string eventName;
    Callback action;
  };

  static std::vector<EventParam> eventsList;
};

}  // namespace ww
