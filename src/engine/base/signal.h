#pragma once

#include <functional>
#include <vector>

#include "engine/base/handle.h"

namespace ww {

/// Listeners that each go with their owner, called in the order they came. One added during a call does not hear it.
template <class... Args>
class Signal {
 public:
  /// Use a `TweenId` as the owner of a listener that must be removed early.
  void Listen(const Tracked& owner, std::function<void(Args...)> call) {
    if (depth == 0) std::erase_if(listeners, [](const Listener& listener) { return !listener.owner.IsAlive(); });
    listeners.push_back({owner.Life(), std::move(call)});
  }

  void Raise(Args... args) {
    ++depth;
    for (size_t i = 0, count = listeners.size(); i < count; ++i) {
      // A copy, since the call may add listeners and so move this one.
      if (listeners[i].owner.IsAlive()) Listener(listeners[i]).call(args...);
    }
    --depth;
  }

 private:
  struct Listener {
    Lifeline owner;
    std::function<void(Args...)> call;
  };

  std::vector<Listener> listeners;
  int depth = 0;
};

}  // namespace ww
