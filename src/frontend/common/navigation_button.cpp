/*
 * Moves one shared selection over a graph of linked nodes and runs the callbacks of the node it is
 * on. The manager turns the menu's actions into Move, Submit and Back on the node that Listener
 * returns, and these, like the pointer handlers, change the selection through
 * ChangeCurrentlySelected. That does nothing until StartAt has put a first node into
 * currentlySelected. Hidden nodes may stay linked, since Walk steps over them.
 */
#include "frontend/common/navigation_button.h"

#include <algorithm>

#include "frontend/common/menu_support.h"
#include "mission_ui/widgets/custom_button.h"

namespace ww {
namespace {

// Runs `extra` before the handler that the target has already.
void Prepend(PointerHandler& handler, Callback extra) {
  handler = [own = std::move(handler), extra = std::move(extra)](const PointerEvent& event) {
    extra();
    if (own) own(event);
  };
}

}  // namespace

Box Navigable(Box control, NavigationButton*& node) { return control.With<NavigationButton>().As(node); }

// Also accepts the node that is selected already, which then runs onDeselect and, with `select`,
// onSelect again. The shared field changes before Select, so onSelect finds the new node there.
void NavigationButton::ChangeCurrentlySelected(NavigationButton* navButton, bool select) {
  if (!currentlySelected || !navButton) return;
  currentlySelected->Deselect();
  currentlySelected = navButton;
  if (select) navButton->Select();
}

void NavigationButton::StartAt(NavigationButton& navButton) {
  // Gets a first node past the guard in ChangeCurrentlySelected; that node is then deselected and
  // selected in turn.
  if (!currentlySelected) currentlySelected = &navButton;
  ChangeCurrentlySelected(&navButton, true);
}

void NavigationButton::LinkRow(const std::vector<NavigationButton*>& leftToRight) {
  for (size_t i = 1; i < leftToRight.size(); ++i) {
    leftToRight[i - 1]->onRightSelect = leftToRight[i];
    leftToRight[i]->onLeftSelect = leftToRight[i - 1];
  }
}

void NavigationButton::LinkColumn(const std::vector<NavigationButton*>& topToBottom) {
  for (size_t i = 1; i < topToBottom.size(); ++i) {
    topToBottom[i - 1]->onDownSelect = topToBottom[i];
    topToBottom[i]->onUpSelect = topToBottom[i - 1];
  }
}

void NavigationButton::OnCreate() {
  PointerTarget* target = object.Get<PointerTarget>();
  if (!target) return;
  const auto takeSelection = [this](const Callback& event) {
    // The callback is held by reference, so one assigned after OnCreate still runs.
    return [this, &event] {
      // The pointer may move many times over one node; without the comparison each move would
      // deselect it and put its light out.
      if (IsEnabled() && currentlySelected != this) ChangeCurrentlySelected(this, false);
      CallIfSet(event);
    };
  };
  // Entering is not enough: a resting pointer enters whatever a closing dialog uncovers.
  Prepend(target->onEnter, [this] { CallIfSet(onPointerEnter); });
  Prepend(target->onDown, takeSelection(onPointerDown));
  Prepend(target->onMove, takeSelection(onPointerMove));
  Prepend(target->onExit, [this] { CallIfSet(onPointerExit); });
}

// Takes the same link again from each hidden node: with A to B to C and B hidden, A gets C. The
// list of hidden nodes ends a walk round a ring in which none is shown.
NavigationButton* NavigationButton::Walk(Link link) const {
  std::vector<const NavigationButton*> passed;
  for (NavigationButton* node = this->*link; node; node = node->*link) {
    if (node->IsRunning()) return node;
    if (std::ranges::find(passed, node) != passed.end()) break;
    passed.push_back(node);
  }
  return nullptr;
}

NavigationButton* NavigationButton::GetNext() const {
  if (!onSubmitSelect || onSubmitSelect->IsRunning()) return onSubmitSelect;
  NavigationButton* above = onSubmitSelect->GetUp();
  return above ? above : onSubmitSelect->GetDown();
}

void NavigationButton::Move(Vec2 direction) {
  if (direction == Vec2{}) return;
  NavigationButton* sideways = direction.x > 0 ? GetRight() : GetLeft();
  // Up and down win over sideways, so (1, 1) goes up.
  NavigationButton* target = direction.y > 0 ? GetUp() : direction.y < 0 ? GetDown() : sideways;
  if (target) PlayMenuSound("cursorClick");
  ChangeCurrentlySelected(target ? target : this, true);
}

void NavigationButton::Submit() {
  // The selection moves first, so whatever onSubmit selects has the last word. The action that
  // follows is still this node's own.
  ChangeCurrentlySelected(GetNext(), true);
  if (onSubmit) return onSubmit();
  if (auto* button = object.Get<CustomButton>()) button->Submit();
}

void NavigationButton::Back() {
  ChangeCurrentlySelected(onBackSelect, true);
  CallIfSet(onBack);
}

void NavigationButton::Select() {
  ShowFocus(true);
  CallIfSet(onSelect);
}

void NavigationButton::Deselect() {
  ShowFocus(false);
  CallIfSet(onDeselect);
}

void NavigationButton::ShowFocus(bool focused) {
  if (focusRing) focusRing->SetActive(focused);
  if (auto* button = object.Get<CustomButton>()) button->SetSelected(focused);
}

void NavigationManager::OnCreate() {
  inputActions.OnMove("Navigate", [this](Vec2 direction) {
    if (NavigationButton* node = Listener()) node->Move(direction);
  });
  inputActions.OnPress("Submit", [this] {
    if (NavigationButton* node = Listener()) node->Submit();
  });
  inputActions.OnPress("Cancel", [this] {
    if (NavigationButton* node = Listener()) node->Back();
  });
}

// A hidden node must not act, so a press that finds one selected only brings the selection back into sight.
NavigationButton* NavigationManager::Listener() const {
  NavigationButton* node = NavigationButton::currentlySelected;
  if (!node || node->IsRunning()) return node;
  NavigationButton* wayBack = node->onBackSelect;
  // With no default either, the selection stays on the hidden node.
  NavigationButton::ChangeCurrentlySelected(wayBack && wayBack->IsRunning() ? wayBack : defaultButton, true);
  return nullptr;
}

}  // namespace ww
