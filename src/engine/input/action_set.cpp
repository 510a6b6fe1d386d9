/*
 * Keeps one owner's handlers for the actions of a map, along with the flags that say whether and
 * how the set is enabled. Handlers are stored by the action's index in the shared ActionMaps,
 * which also holds the values that polling reads and the order of the enabled sets.
 */
#include "engine/input/action_set.h"

#include "engine/input/action_maps.h"
#include "engine/input/input.h"

namespace ww {
namespace {

ActionMaps& Maps() { return GetInput().Maps(); }

}  // namespace

ActionSet::ActionSet(std::string_view map) : map(map) {}

ActionSet::Handlers* ActionSet::HandlersOf(int action) {
  const auto found = std::ranges::find(handlers, action, &Handlers::action);
  return found == handlers.end() ? nullptr : &*found;
}

// Creates the entry on first use, so that press, release and move of one action share it. The
// returned reference is only good until the next new entry, as the vector may move.
ActionSet::Handlers& ActionSet::Bind(std::string_view action) {
  const int index = Maps().IndexOf(map, action);
  Handlers* bound = HandlersOf(index);
  return bound ? *bound : handlers.emplace_back(Handlers{index});
}

void ActionSet::OnPress(std::string_view action, std::function<void()> handler) {
  Bind(action).press = std::move(handler);
}

void ActionSet::OnRelease(std::string_view action, std::function<void()> handler) {
  Bind(action).release = std::move(handler);
}

void ActionSet::OnMove(std::string_view action, std::function<void(Vec2)> handler) {
  Bind(action).move = std::move(handler);
}

void ActionSet::Enable() {
  if (!enabled) Maps().Enable(*this);
  enabled = true;
}

// Unlike Enable, this calls the maps even if the set is already enabled.
void ActionSet::EnableModal() {
  Maps().Enable(*this);
  enabled = modal = true;
}

void ActionSet::EnableExclusive() {
  EnableModal();
  exclusive = true;
}

// Clears the dialog flags too, so that a later plain Enable does not silence other sets.
void ActionSet::Disable() {
  Maps().Disable(*this);
  enabled = modal = exclusive = false;
}

bool ActionSet::IsListening() const { return enabled && !Maps().IsUnderDialog(*this); }

bool ActionSet::IsHeld(std::string_view action) const {
  const int index = Maps().IndexOf(map, action);
  // The unknown index is ruled out first, because At does not check its range.
  return index != ActionMaps::kUnknown && IsListening() && Maps().At(index).held;
}

Vec2 ActionSet::Value(std::string_view action) const {
  const int index = Maps().IndexOf(map, action);
  return index != ActionMaps::kUnknown && IsListening() ? Maps().At(index).value : Vec2{};
}

void ActionSet::ConsumePress() { Maps().ConsumePress(); }

}  // namespace ww
