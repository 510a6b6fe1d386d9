#pragma once

#include <string_view>

#include "engine/engine.h"
#include "frontend/common/button_cycle.h"

namespace ww {

/// A page of the settings: rows of a label and a button, worked by up, down and Submit while it is shown.
class SettingsTab : public Component {
 public:
  void MoveDown() { MoveSelection(1); }
  void MoveUp() { MoveSelection(-1); }

 protected:
  struct Row {
    Label& label;
    CustomButton& button;
  };

  /// Adds a row, whose button has the name `name`.
  Row AddRow(std::string_view name, std::string_view text, Picture icon, Vec2 position, Vec2 size);
  /// Makes the button a switch that reports each change.
  static void MakeToggle(CustomButton& button, bool isOn, const std::function<void(bool)>& changed);

  ButtonCycle generalMenuButtonsList;

 private:
  void OnCreate() override;
  void OnEnable() override { inputActions.Enable(); }
  void OnDisable() override { inputActions.Disable(); }

  void MoveSelection(int step);

  ActionSet inputActions{"Menu"};
};

}  // namespace ww
