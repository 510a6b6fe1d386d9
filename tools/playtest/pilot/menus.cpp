#include "pilot/menus.h"

#include <deque>
#include <map>

#include "frontend/common/navigation_button.h"
#include "frontend/common/pop_up.h"
#include "frontend/map/world_map_controller.h"
#include "frontend/map/world_map_nav_controller.h"
#include "mission_ui/ending/game_over_mobile.h"
#include "mission_ui/ending/unlock_card.h"
#include "mission_ui/menus/pause_menu.h"
#include "mission_ui/widgets/custom_button.h"

namespace ww {
namespace {

constexpr float kSettleSeconds = 0.8f;
constexpr int kMostMoves = 30;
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

const NavigationButton* Follow(const NavigationButton& node, const Arrow& arrow) { return (node.*arrow.neighbour)(); }
const WorldMapNavController* Follow(const WorldMapNavController& node, const Arrow& arrow) {
  return node.Neighbour(arrow.direction);
}

/// The first press of the shortest way through a screen's links.
template <class Node>
std::optional<Key> FirstMove(const Node& from, const Node& to) {
  std::map<const Node*, std::optional<Key>> firstMoves{{&from, std::nullopt}};
  for (std::deque<const Node*> frontier{&from}; !frontier.empty(); frontier.pop_front()) {
    const Node* node = frontier.front();
    for (const Arrow& arrow : kArrows) {
      const Node* next = Follow(*node, arrow);
      if (next && firstMoves.emplace(next, firstMoves[node].value_or(arrow.key)).second) frontier.push_back(next);
    }
  }
  return firstMoves[&to];
}

/// Looks again after every press, since a selection may change the links.
template <class Node, class Selected>
void WalkTo(Hands& hands, const Node& target, const Selected& selected) {
  for (int moves = 0; selected() != &target; ++moves) {
    const std::optional<Key> move = selected() ? FirstMove<Node>(*selected(), target) : std::nullopt;
    if (!move || moves > kMostMoves) throw Stuck(Format("the pad cannot reach {}", target.object.name));
    hands.Press(*move);
  }
}

void MoveAlongRow(Hands& hands, int places) {
  for (int move = 0; move < std::abs(places); ++move) hands.Press(places > 0 ? Key::kPadRight : Key::kPadLeft);
}

/// A control in none of these arrangements is the one that its screen selects anyway.
void Select(Hands& hands, const Object& control) {
  if (const auto* node = control.Get<NavigationButton>()) {
    WalkTo(hands, *node, []() -> const NavigationButton* { return NavigationButton::currentlySelected; });
  } else if (const auto* place = control.Get<WorldMapNavController>()) {
    WalkTo(hands, *place, [] { return &FindRunning<WorldMapController>()->SelectedNode(); });
  } else if (const auto* screen = control.GetInParents<GameOverMobile>()) {
    const auto button = std::ranges::find(screen->buttonList, control.Get<CustomButton>());
    if (button != screen->buttonList.end())
      MoveAlongRow(hands, static_cast<int>(button - screen->buttonList.begin()) - screen->selectedButton);
  } else if (control.GetInParents<PauseMenu>()) {
    for (int moves = 0; !control.Get<CustomButton>()->focusRing->IsActive(); ++moves) {
      if (moves > kMostMoves) throw Stuck("the pad cannot reach that pause button");
      hands.Press(Key::kPadDown);
    }
  } else if (control.GetInParents<PopUp>() && control.name == "No") {
    MoveAlongRow(hands, 1);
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
    const Vec2 pixel = PixelOf(control);
    if (!Rect{{}, ScreenSize()}.Contains(pixel)) throw Stuck(Format("{} is off the screen", control.name));
    hands.Click(pixel);
  } else {
    Select(hands, control);
    hands.Confirm();
  }
  hands.session.Wait(kSettleSeconds);
}

void LeaveBy(Hands& hands, std::string_view name) { LeaveBy(hands, AwaitControl(hands.session, name)); }

void LeaveBy(Hands& hands, const Object& control) {
  // The next scene may be this one again, so it is the control's end that tells.
  const Handle<const Object> door = &control;
  const std::string effect = Format("{} to leave the scene", control.name);
  Choose(hands, control);
  hands.session.WaitUntil(effect, [&door] { return !door; });
}

void CollectRewards(Hands& hands) {
  Session& session = hands.session;
  const Handle<GameOverMobile> screen = FindRunning<GameOverMobile>();
  for (const double limit = session.Seconds() + kLongestCeremony; screen; session.Wait(kSettleSeconds)) {
    if (session.Seconds() > limit) throw Stuck("the end screen offers no way out");
    if (const auto* card = FindRunning<UnlockCard>(screen->object)) {
      if (card->allowTouch) hands.Confirm();
    } else if (screen->buttonsContainer->IsActive()) {
      return;
    } else if (const Object* chest = FindControl("ChestButton")) {
      Choose(hands, *chest);
    }
    if (!screen) return;
  }
}

}  // namespace ww
