#pragma once

#include <vector>

#include "engine/engine.h"

namespace ww {

class CustomButton;

/// Buttons of which keys and pads select one. It skips those that are hidden or cannot be pressed, and wraps round.
class ButtonCycle {
 public:
  /// Replaces the buttons, and makes the selection follow the pointer over them.
  void Assign(std::vector<CustomButton*> newButtons, int selection = 0);
  void Select(int index);
  /// Forwards for 1, backwards for -1.
  void Move(int step);
  void Submit() const;
  /// For a window that has nothing but these buttons: right and down lead forwards, and Cancel runs `close`.
  void Bind(ActionSet& inputActions, Callback close);

  int Selection() const { return selected; }
  int Count() const { return static_cast<int>(buttons.size()); }

 private:
  std::vector<CustomButton*> buttons;
  int selected = 0;
};

}  // namespace ww
