#pragma once

#include <vector>

#include "engine/engine.h"

namespace ww {

/// A node of the hand-made graph by which keys and pads work a screen. One node is selected at a time, and only that
/// one acts. Moving or pressing the pointer selects a node too, without running `onSelect`. Add it after its object's
/// pointer target.
class NavigationButton : public Component {
 public:
  static inline Handle<NavigationButton> currentlySelected;

  /// Does nothing while no node is selected: a screen begins with `StartAt`.
  static void ChangeCurrentlySelected(NavigationButton* navButton, bool select);
  static void StartAt(NavigationButton& navButton);

  /// Link neighbours both ways.
  static void LinkRow(const std::vector<NavigationButton*>& leftToRight);
  static void LinkColumn(const std::vector<NavigationButton*>& topToBottom);

  void Move(Vec2 direction);
  void Submit();
  void Back();

  // The first node in that direction that is shown; null if there is none.
  NavigationButton* GetUp() const { return Walk(&NavigationButton::onUpSelect); }
  NavigationButton* GetDown() const { return Walk(&NavigationButton::onDownSelect); }
  NavigationButton* GetLeft() const { return Walk(&NavigationButton::onLeftSelect); }
  NavigationButton* GetRight() const { return Walk(&NavigationButton::onRightSelect); }
  /// Where Submit leads.
  NavigationButton* GetNext() const;

  void Select();
  void Deselect();

  NavigationButton* onUpSelect = nullptr;
  NavigationButton* onDownSelect = nullptr;
  NavigationButton* onLeftSelect = nullptr;
  NavigationButton* onRightSelect = nullptr;
  NavigationButton* onSubmitSelect = nullptr;
  NavigationButton* onBackSelect = nullptr;

  Callback onPointerEnter;
  Callback onPointerExit;
  Callback onPointerDown;
  Callback onPointerMove;
  /// Without one, Submit presses the object's `CustomButton`.
  Callback onSubmit;
  Callback onBack;
  Callback onSelect;
  Callback onDeselect;
  /// Lit while it is selected. A `CustomButton` has its own.
  Object* focusRing = nullptr;

 private:
  using Link = NavigationButton* NavigationButton::*;

  void OnCreate() override;
  NavigationButton* Walk(Link link) const;
  void ShowFocus(bool focused);
};

/// Hands a scene's Navigate, Submit and Cancel to its selected node.
class NavigationManager : public Component {
 public:
  /// Takes the selection if that is on a node that has been hidden and has no way back.
  NavigationButton* defaultButton = nullptr;

 private:
  void OnCreate() override;
  void OnEnable() override { inputActions.Enable(); }
  void OnDisable() override { inputActions.Disable(); }

  NavigationButton* Listener() const;

  ActionSet inputActions{"Menu"};
};

/// Adds a node to a control, and points a field at it.
Box Navigable(Box control, NavigationButton*& node);

}  // namespace ww
