/*
 * Keeps one button of a list selected, following pointer hover and bound input actions. The
 * callbacks hold a pointer to the cycle, so it must stay in place for as long as they can run.
 */
#include "frontend/common/button_cycle.h"

#include "frontend/common/menu_support.h"
#include "mission_ui/widgets/custom_button.h"

namespace ww {

void ButtonCycle::Assign(std::vector<CustomButton*> newButtons, int selection) {
  buttons = std::move(newButtons);
  for (int index = 0; index < Count(); ++index) buttons[index]->hoverAction = [this, index] { Select(index); };
  Select(selection);
}

void ButtonCycle::Select(int index) {
  selected = index;
  for (int other = 0; other < Count(); ++other) buttons[other]->SetSelected(other == index);
}

void ButtonCycle::Move(int step) {
  for (int distance = 1; distance < Count(); ++distance) {
    // Adding Count() keeps the left side from going negative: from 0 of 4, step -1 gives (0 - 1 +
    // 4) % 4 = 3. The loop never returns to the current button, so if no other qualifies the
    // selection stays and no sound plays.
    const int index = (selected + step * distance + Count()) % Count();
    if (!buttons[index]->IsActive() || !buttons[index]->GetInteractable()) continue;
    PlayMenuSound("cursorClick");
    return Select(index);
  }
}

void ButtonCycle::Bind(ActionSet& inputActions, Callback close) {
  inputActions.OnMove("Navigate", [this](Vec2 direction) { Move(direction.x > 0 || direction.y < 0 ? 1 : -1); });
  inputActions.OnPress("Submit", [this] { Submit(); });
  inputActions.OnPress("Cancel", std::move(close));
}

void ButtonCycle::Submit() const {
  // The range check covers an empty list.
  if (selected < Count() && buttons[selected]->IsActive()) buttons[selected]->Submit();
}

}  // namespace ww
