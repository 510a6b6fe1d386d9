#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/input/action_set.h"
#include "engine/input/input_event.h"

namespace ww {

class Input;

/// The actions of the bindings file, their present values, and the sets that listen to them.
class ActionMaps {
 public:
  static constexpr int kUnknown = -1;

  struct Action {
    std::string map;
    std::string name;
    std::vector<Key> buttons = {};
    /// Each as up, down, left, right.
    std::vector<std::array<Key, 4>> crosses = {};
    std::vector<Stick> sticks = {};
    bool stepped = false;

    bool held = false;
    Vec2 value = {};
    /// Those that are owed the release.
    std::vector<Handle<ActionSet>> heardPress = {};
  };

  /// Throws a `DataError` that names `fileName`.
  void Load(std::string_view json, std::string_view fileName);
  /// An unknown action is a miss.
  int IndexOf(std::string_view map, std::string_view name) const;
  const Action& At(int index) const { return actions[index]; }

  /// Reads the controls, and tells the listening sets of every action that has changed.
  void Evaluate(const Input& input);

  void Enable(ActionSet& set);
  void Disable(ActionSet& set);
  bool IsUnderDialog(const ActionSet& set) const;
  void ConsumePress() { consumed = true; }

 private:
  enum class Change { kPressed, kReleased, kMoved };
  struct Notice {
    int action;
    Change change;
  };

  void Broadcast(const std::vector<Notice>& notices);
  void Tell(ActionSet& set, const Notice& notice);

  std::vector<Action> actions;
  /// In the order they were enabled.
  std::vector<Handle<ActionSet>> enabled;
  bool consumed = false;
};

}  // namespace ww
