#include "core/observer.h"

namespace ww {

std::vector<Observer::EventParam> Observer::eventsList;

void Observer::RegisterCustomEvent(const Tracked& owner, std::string_view eventName, Callback action) {
  eventsList.push_back({owner.Life(), std::string(eventName), std::move(action)});
}

void Observer::UnregisterCustomEvent(const Tracked& owner, std::string_view eventName) {
  std::erase_if(eventsList, [&](const EventParam& record) {
    return record.owner == owner.Life() && record.eventName == eventName;
  });
}

void Observer::DispatchCustomEvent(std::string_view eventName) {
  // The outermost dispatch alone drops dead records: an inner one would shift the list under the outer's index.
  static int depth = 0;
  if (depth == 0) std::erase_if(eventsList, [](const EventParam& record) { return !record.owner.IsAlive(); });
  struct Nesting {
    Nesting() { ++depth; }
    ~Nesting() { --depth; }
  } nesting;

  for (size_t i = 0; i < eventsList.size(); ++i) {
    const EventParam& record = eventsList[i];
    if (record.eventName != eventName || !record.action || !record.owner.IsAlive()) continue;
    // A copy, since the action may move or erase its own record.
    const Callback action = record.action;
    action();
  }
}

void Observer::DispatchCustomEvents(std::initializer_list<std::string_view> eventNames) {
  for (std::string_view name : eventNames) DispatchCustomEvent(name);
}

}  // namespace ww
