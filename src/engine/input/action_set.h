#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace ww {

/// One owner's use of an action map from "InputBindings.json". Keep it as a member; it starts disabled.
///
/// Every enabled set hears a press, in the order they were enabled; one enabled during a press does not. An action
/// is pressed once however many of its controls are down, and whoever heard the press hears the release, even if
/// disabled since. Handlers may enable, disable and rebind any set.
class ActionSet : public Tracked {
 public:
  explicit ActionSet(std::string_view map);

  // Each replaces the action's earlier handler of that kind; null unbinds.
  void OnPress(std::string_view action, std::function<void()> handler);
  void OnRelease(std::string_view action, std::function<void()> handler);
  /// Whenever a two-axis action's value changes; for a stepped one (Navigate), once a push, with one of the four
  /// unit directions, up being +y.
  void OnMove(std::string_view action, std::function<void(Vec2)> handler);

  void Enable();
  /// Enables it as a dialog's: until it is disabled, sets of the same map that were enabled earlier hear nothing.
  /// Dialogs stack. Sets enabled later count as part of the dialog.
  void EnableModal();
  /// Like `EnableModal`, but it silences the earlier sets of every map: for a screen over play, whose keys also fly.
  void EnableExclusive();
  void Disable();
  bool IsEnabled() const { return enabled; }
  /// Enabled, and not under a dialog.
  bool IsListening() const;

  // False and zero unless it is listening.
  bool IsHeld(std::string_view action) const;
  Vec2 Value(std::string_view action) const;

  /// Within a handler: no later set, of any map, hears this press.
  static void ConsumePress();

 private:
  friend class ActionMaps;

  struct Handlers {
    int action;
    std::function<void()> press = {};
    std::function<void()> release = {};
    std::function<void(Vec2)> move = {};
  };

  Handlers* HandlersOf(int action);
  Handlers& Bind(std::string_view action);

  std::string map;
  std::vector<Handlers> handlers;
  bool enabled = false;
  bool modal = false;
  bool exclusive = false;
};

}  // namespace ww
