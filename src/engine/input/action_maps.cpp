/*
 * Turns the state of keys and sticks into presses, releases and moves, and passes them to the
 * action sets that are listening. `Evaluate` compares each action with its last state and collects
 * the differences, which `Broadcast` then delivers, releases first. `Tell` picks the set's handler
 * and notes who heard a press, so that the release can find them.
 */
#include "engine/input/action_maps.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/services.h"

namespace ww {
namespace {

// A stepped action needs a firm push, and then holds until the stick has come well back, so that it cannot chatter.
constexpr float kPushThreshold = 0.6f;
constexpr float kLetGoThreshold = 0.35f;

/// Of several controls, the one pushed furthest counts.
Vec2 ReadAxes(const ActionMaps::Action& action, const Input& input) {
  Vec2 strongest;
  const auto consider = [&](Vec2 value) {
    if (LengthSquared(value) > LengthSquared(strongest)) strongest = value;
  };
  // Opposite keys held together cancel out.
  const auto axis = [&](Key less, Key more) { return static_cast<float>(input.IsHeld(more) - input.IsHeld(less)); };
  for (auto [up, down, left, right] : action.crosses) consider(Normalized({axis(left, right), axis(down, up)}));
  for (Stick stick : action.sticks) consider(input.StickValue(stick));
  return strongest;
}

Vec2 Stepped(Vec2 value, Vec2 previous) {
  // `previous` is a unit step or zero. After a step right, (0.5, 0.5) still holds it, while (0.3,
  // 0.7) lets go and steps up at once, without passing through rest.
  if (Dot(value, previous) > kLetGoThreshold) return previous;
  if (Length(value) < kPushThreshold) return {};
  if (std::abs(value.x) > std::abs(value.y)) return {std::copysign(1.0f, value.x), 0};
  return {0, std::copysign(1.0f, value.y)};
}

/// Takes a copy, since a handler may rebind itself.
template <class Handler, class... Args>
void CallIfBound(Handler handler, Args... args) {
  if (handler) handler(args...);
}

}  // namespace

int ActionMaps::IndexOf(std::string_view map, std::string_view name) const {
  for (int index = 0; index < std::ssize(actions); ++index) {
    if (actions[index].name == name && actions[index].map == map) return index;
  }
  ReportMiss("action", Format("{}/{}", map, name));
  return kUnknown;
}

void ActionMaps::Evaluate(const Input& input) {
  std::vector<Notice> notices;
  for (int index = 0; index < std::ssize(actions); ++index) {
    Action& action = actions[index];
    const Vec2 axes = ReadAxes(action, input);
    const Vec2 value = action.stepped ? Stepped(axes, action.value) : axes;
    const bool held = value != Vec2{} || std::ranges::any_of(action.buttons, [&](Key k) { return input.IsHeld(k); });
    if (std::exchange(action.held, held) != held)
      notices.push_back({index, held ? Change::kPressed : Change::kReleased});
    // A stepped action that comes to rest with no button held sends its release but no move.
    if (std::exchange(action.value, value) != value && (held || !action.stepped)) {
      notices.push_back({index, Change::kMoved});
    }
  }
  if (!notices.empty()) Broadcast(notices);
}

void ActionMaps::Broadcast(const std::vector<Notice>& notices) {
  // A copy, so that handlers may enable or disable sets during the calls; a set enabled meanwhile
  // does not hear these notices.
  std::vector<Handle<ActionSet>> audience;
  std::ranges::copy_if(enabled, std::back_inserter(audience), [](ActionSet* set) { return set && set->IsListening(); });

  for (const Notice& notice : notices) {
    if (notice.change != Change::kReleased) continue;
    // Goes to those who heard the press, even if they have stopped listening since. Emptying the
    // list first means each press is released once.
    for (ActionSet* set : std::exchange(actions[notice.action].heardPress, {})) {
      if (set) Tell(*set, notice);
    }
  }
  consumed = false;
  for (const Handle<ActionSet>& set : audience) {
    for (const Notice& notice : notices) {
      if (consumed) return;
      // Checked again, since an earlier handler may have disabled or destroyed the set.
      if (notice.change != Change::kReleased && set && set->IsListening()) Tell(*set, notice);
    }
  }
}

void ActionMaps::Tell(ActionSet& set, const Notice& notice) {
  const ActionSet::Handlers* handlers = set.HandlersOf(notice.action);
  if (!handlers) return;
  Action& action = actions[notice.action];
  switch (notice.change) {
    case Change::kPressed: action.heardPress.emplace_back(&set); return CallIfBound(handlers->press);
    case Change::kReleased: return CallIfBound(handlers->release);
    case Change::kMoved: return CallIfBound(handlers->move, action.value);
  }
}

void ActionMaps::Enable(ActionSet& set) {
  // Enabling a set again moves it to the end, so it hears notices last and counts as the latest.
  Disable(set);
  enabled.emplace_back(&set);
}

void ActionMaps::Disable(ActionSet& set) {
  std::erase_if(enabled, [&](const ActionSet* other) { return !other || other == &set; });
}

bool ActionMaps::IsUnderDialog(const ActionSet& set) const {
  // Looks only at sets enabled after this one. A modal set covers those of its own map, or of all
  // maps if it is exclusive.
  for (auto later = enabled.rbegin(); later != enabled.rend() && later->Get() != &set; ++later) {
    if (const ActionSet* other = *later; other && other->modal && (other->exclusive || other->map == set.map))
      return true;
  }
  return false;
}

}  // namespace ww
