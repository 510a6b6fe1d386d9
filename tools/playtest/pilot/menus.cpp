/*
 * Works the menus through `Hands`, in one of two ways. With a pointer, a control is turned into a
 * pixel and clicked. With a pad, the selection is first brought onto the control and then
 * confirmed: by a search where the buttons carry links to their neighbours, and by feeling along
 * the arrows where they only show a focus ring. Waits run on the session's time, and `Stuck` is
 * thrown when a control cannot be reached or does not do its work.
 */
#include "pilot/menus.h"

#include <deque>
#include <map>

#include "frontend/common/navigation_button.h"
#include "frontend/map/world_map_controller.h"
#include "frontend/map/world_map_nav_controller.h"
#include "mission_ui/ending/game_over_mobile.h"
#include "mission_ui/ending/unlock_card.h"
#include "mission_ui/widgets/custom_button.h"

namespace ww {
namespace {

constexpr float kSettleSeconds = 0.8f;
constexpr int kMostMoves = 30;
constexpr int kLongestRow = 6;
constexpr double kLongestCeremony = 60;

struct Arrow {
  Key key;
  Vec2 direction;
  NavigationButton* (NavigationButton::*neighbour)() const;
};
constexpr std::array<Arrow, 4> kArrows{{{Key::kPadUp, {0, 1}, &NavigationButton::GetUp},
                                        {Key::kPadDown, {0, -1}, &NavigationButton::GetDown},
                                        {Key::kPadLeft, {-1, 0}, &NavigationButton::GetLeft},
                                        {Key::kPadRight, {1, 0}, &NavigationButton::GetRight}}};

// The two overloads let one search serve both kinds of node. Null means that nothing lies that
// way.
const NavigationButton* Follow(const NavigationButton& node, const Arrow& arrow) { return (node.*arrow.neighbour)(); }
const WorldMapNavController* Follow(const WorldMapNavController& node, const Arrow& arrow) {
  return node.Neighbour(arrow.direction);
}

/// The first press of the shortest way through a screen's links.
template <class Node>
std::optional<Key> FirstMove(const Node& from, const Node& to) {
  // Maps each node reached to the first key of the way to it. The start has none, so its
  // neighbours take the arrow's own key and later nodes inherit theirs: a node reached by Right
  // and then Up is stored with Right.
  std::map<const Node*, std::optional<Key>> firstMoves{{&from, std::nullopt}};
  for (std::deque<const Node*> frontier{&from}; !frontier.empty(); frontier.pop_front()) {
    const Node* node = frontier.front();
    for (const Arrow& arrow : kArrows) {
      const Node* next = Follow(*node, arrow);
      // `emplace` refuses a node that is already known, which keeps the shortest way and ends the
      // search when the links form a ring.
      if (next && firstMoves.emplace(next, firstMoves[node].value_or(arrow.key)).second) frontier.push_back(next);
    }
  }
  // An unreachable target gets an empty entry here, which `WalkTo` takes as a failure.
  return firstMoves[&to];
}

/// Looks again after every press, since a selection may change the links.
template <class Node, class Selected>
void WalkTo(Hands& hands, const Node& target, const Selected& selected) {
  for (int moves = 0; selected() != &target; ++moves) {
    const std::optional<Key> move = selected() ? FirstMove<Node>(*selected(), target) : std::nullopt;
    // The limit catches a selection that keeps moving without arriving; having nothing selected
    // fails at once.
    if (!move || moves > kMostMoves) throw Stuck(Format("the pad cannot reach {}", target.object.name));
    hands.Press(*move);
  }
}

/// For the screens that keep their buttons in one row, column or ring.
void FeelFor(Hands& hands, const CustomButton& button) {
  for (Key key : {Key::kPadDown, Key::kPadRight, Key::kPadLeft, Key::kPadUp}) {
    // The ring is looked at before each press, so a button that is already selected costs none.
    for (int moves = 0; moves < kLongestRow; ++moves) {
      if (button.focusRing->IsActive()) return;
      hands.Press(key);
    }
  }
  throw Stuck(Format("the pad cannot reach {}", button.object.name));
}

/// A control in none of these arrangements is the one that its screen selects anyway.
void Select(Hands& hands, const Object& control) {
  if (const auto* node = control.Get<NavigationButton>()) {
    WalkTo(hands, *node, []() -> const NavigationButton* { return NavigationButton::currentlySelected; });
  } else if (const auto* place = control.Get<WorldMapNavController>()) {
    WalkTo(hands, *place, [] { return &FindRunning<WorldMapController>()->SelectedNode(); });
  } else if (const auto* button = control.Get<CustomButton>(); button && button->focusRing) {
    FeelFor(hands, *button);
  }
}

const Object& AwaitControl(Session& session, std::string_view name) {
  session.WaitUntil(name, [name] { return FindControl(name) != nullptr; });
  return Control(name);
}

}  // namespace

void Choose(Hands& hands, std::string_view name) { Choose(hands, AwaitControl(hands.session, name)); }

void Choose(Hands& hands, const Object& control) {
  if (CanPoint(hands)) {
    // A click outside the window could not land on the control, so that is reported instead of
    // clicked.
    const Vec2 pixel = PixelOf(control);
    if (!Rect{{}, ScreenSize()}.Contains(pixel)) throw Stuck(Format("{} is off the screen", control.name));
    hands.Click(pixel);
  } else {
    Select(hands, control);
    hands.Confirm();
  }
  hands.session.Wait(kSettleSeconds);
}

void Pick(Hands& hands, std::string_view name) {
  // A pointer can only pick by a full click. A pad moves the selection and stops short of
  // confirming.
  if (CanPoint(hands)) return Choose(hands, name);
  Select(hands, AwaitControl(hands.session, name));
  hands.session.Wait(kSettleSeconds);
}

void LeaveBy(Hands& hands, std::string_view name) { LeaveBy(hands, AwaitControl(hands.session, name)); }

void LeaveBy(Hands& hands, const Object& control) {
  // The next scene may be this one again, so it is the control's end that tells.
  const Handle<const Object> door = &control;
  // Put together before the press, because the control and its name may be gone afterwards.
  const std::string effect = Format("{} to leave the scene", control.name);
  Choose(hands, control);
  hands.session.WaitUntil(effect, [&door] { return !door; });
}

void Close(Hands& hands, const Component& window) {
  if (CanPoint(hands)) {
    hands.Click(*FindControl("Close", window.object));
  } else {
    hands.Press(Key::kPadEast);
  }
  hands.session.Wait(kSettleSeconds);
  // The window is read after it has closed, so it must be one that is switched off and not
  // destroyed.
  if (window.IsActive()) throw Stuck(Format("{} does not close", window.object.name));
}

void CollectRewards(Hands& hands) {
  Session& session = hands.session;
  const Handle<GameOverMobile> screen = FindRunning<GameOverMobile>();
  // The handle empties when the screen goes away by itself, which ends the loop as a success.
  for (const double limit = session.Seconds() + kLongestCeremony; screen; session.Wait(kSettleSeconds)) {
    if (session.Seconds() > limit) throw Stuck("the end screen offers no way out");
    if (const auto* card = FindRunning<UnlockCard>(screen->object)) {
      // A card that does not take touches yet is only waited for.
      if (card->allowTouch) hands.Confirm();
    } else if (screen->buttonsContainer->IsActive()) {
      return;
    } else if (const Object* chest = FindControl("ChestButton")) {
      Choose(hands, *chest);
    }
    // Choosing the chest runs the session, so the screen may have gone meanwhile; this spares one
    // more wait.
    if (!screen) return;
  }
}

}  // namespace ww
