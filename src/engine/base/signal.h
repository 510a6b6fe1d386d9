#pragma once

#include <functional>
#include <list>

#include "engine/base/handle.h"

namespace ww {

using Callback = std::function<void()>;

/// Calls a copy, so that a callback may replace itself.
inline void CallIfSet(Callback callback) {
  if (callback) callback();
}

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
    auto listener = listeners.begin();
    for (size_t left = listeners.size(); left > 0; --left, ++listener) {
      if (listener->owner.IsAlive()) listener->call(args...);
    }
    --depth;
  }

 private:
  struct Listener {
    Lifeline owner;
    std::function<void(Args...)> call;
  };

  /// A list, so that a listener stays where it is while its own call adds others.
  std::list<Listener> listeners;
  int depth = 0;
};

}  // namespace ww
