/*
 * Turns the JSON text of the bindings into the list of actions. Load walks the maps and their
 * actions in file order and appends one Action each, which ReadControls fills by looking every
 * control's name up in the two name tables. Bad input ends in a DataError that tells how far the
 * reading had come.
 */
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/input/action_maps.h"

namespace ww {
namespace {

using Json = nlohmann::ordered_json;

// clang-format off
constexpr std::array<std::string_view, static_cast<size_t>(Key::kCount)> kKeyNames{
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Up", "Down", "Left", "Right", "Space", "Return", "Escape", "Backspace", "Tab", "Shift", "Control",
    "MouseLeft", "MouseRight", "MouseMiddle",
    "PadSouth", "PadEast", "PadWest", "PadNorth", "PadStart", "PadSelect",
    "PadUp", "PadDown", "PadLeft", "PadRight",
    "PadLeftShoulder", "PadRightShoulder", "PadLeftTrigger", "PadRightTrigger", "PadLeftStickPress", "PadRightStickPress",
};
// clang-format on
static_assert(!kKeyNames.back().empty());
constexpr std::array<std::string_view, 2> kStickNames{"LeftStick", "RightStick"};

// The place in the table becomes the enumerator, so a table must list its names in the enum's
// order: "C" is found at 2 and gives Key::kC. Case counts.
template <class Control>
Control ControlNamed(std::span<const std::string_view> names, const Json& name) {
  const auto found = std::ranges::find(names, name.get<std::string>());
  if (found == names.end()) throw DataError(Format("unknown control {}", name.dump()));
  return static_cast<Control>(found - names.begin());
}

void ReadControls(const Json& binding, ActionMaps::Action& action) {
  const auto key = [](const Json& name) { return ControlNamed<Key>(kKeyNames, name); };
  // The short form: a plain array holds buttons only, and the action stays unstepped.
  if (binding.is_array()) {
    for (const Json& name : binding) action.buttons.push_back(key(name));
    return;
  }
  action.stepped = binding.value("stepped", false);
  for (const Json& axes : binding.at("axes")) {
    if (axes.is_string()) {
      action.sticks.push_back(ControlNamed<Stick>(kStickNames, axes));
    } else {
      // Four keys in the order up, down, left, right; a shorter array throws.
      action.crosses.push_back({key(axes.at(0)), key(axes.at(1)), key(axes.at(2)), key(axes.at(3))});
    }
  }
}

}  // namespace

void ActionMaps::Load(std::string_view json, std::string_view fileName) {
  std::string where(fileName);
  try {
    const Json maps = Json::parse(json, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    for (const auto& [map, bindings] : maps.items()) {
      for (const auto& [name, binding] : bindings.items()) {
        where = Format("{}: {}/{}", fileName, map, name);
        // The action is appended first and filled in place.
        ReadControls(binding, actions.emplace_back(Action{map, name}));
      }
    }
  } catch (const std::exception& error) {
    throw DataError(Format("{}: {}", where, error.what()));
  }
}

}  // namespace ww
