#pragma once

#include <string_view>

#include "engine/engine.h"
#include "mission_ui/widgets/theme.h"

namespace ww {

/// A text row of a list menu, tinted and pulsing while it is selected. A click runs its main action.
class MenuRowButton : public PointerTarget {
 public:
  using Action = Callback;

  void InitVariables(std::string_view text, Action action);
  void SetIsSelected(bool value);
  bool GetIsSelected() const { return isSelected; }
  virtual void SetPointerEnter(bool value) { isPointerOver = value; }
  void CallMainFunc();

  void SetMainFunc(Action action) { mainFunc = std::move(action); }
  void SetSelectedFunc(Action action) { selectedFunc = std::move(action); }
  void SetUnSelectedFunc(Action action) { unselectedFunc = std::move(action); }
  Label* GetMainLabel() const { return mainLabel; }

  Action mainFunc;
  Action selectedFunc;
  Action unselectedFunc;
  Label* mainLabel = nullptr;
  /// Shown while it is selected.
  Object* focusRing = nullptr;
  Color selectedColor = theme::kBrass;

 protected:
  explicit MenuRowButton(bool pulsesWhilePaused);
  virtual void Tint(Color color) { mainLabel->color = color; }

  bool isPointerOver = false;

 private:
  bool pulsesWhilePaused;
  bool isSelected = false;
  TweenId pulse;
};

/// The row that `BaseMenu` lists. `kit::MenuRow` builds one. Within a menu's tree the pointer selects it, and a click
/// is the menu's Submit.
class MainMenuButton : public MenuRowButton {
 public:
  MainMenuButton();

  void SetPointerEnter(bool value) override;
  bool GetPointerOver() const { return isPointerOver; }
  void SetChildColorEnabled(bool value) { setChildColor = value; }

  Action mouseOverFunc;
  /// A second label, tinted with the first while `setChildColor` is set.
  Label* childLabel = nullptr;
  bool setChildColor = false;

 private:
  void Tint(Color color) override;
};

/// A row that stands alone, and whose pulse stops with the game.
class MainMenuButtonNew : public MenuRowButton {
 public:
  MainMenuButtonNew() : MenuRowButton(false) {}
};

// Marks that a layout may carry. They have no behaviour.
class MouseOver : public Component {};
class CustomScrollView : public Component {};

}  // namespace ww
