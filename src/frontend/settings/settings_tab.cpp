/*
 * Lays out rows for the settings pages and turns their buttons into switches. The pages put their
 * buttons into generalMenuButtonsList, on which Submit and the moves then work.
 */
#include "frontend/settings/settings_tab.h"

#include "core/data/game_data.h"
#include "frontend/common/menu_support.h"
#include "mission_ui/widgets/kit.h"

namespace ww {

SettingsTab::Row SettingsTab::AddRow(std::string_view name, std::string_view text, Picture icon, Vec2 position,
                                     Vec2 size) {
  const float indent = icon ? 68 : 16;
  const Vec2 buttonSize{size.x * 0.28f, 43};
  // A row 600 wide with an icon gets a button of 168 and a label of 600 - 68 - 168 - 26 = 338.
  const Vec2 labelSize{size.x - indent - buttonSize.x - 26, 36};
  Label* label = nullptr;
  CustomButton* button = nullptr;
  const Box row = kit::Well(size).In(object).At(position).Children({
      kit::Text(text, theme::Display(icon ? 26 : 21, kWhite, Align::kLeft), labelSize)
          .Pivot(anchor::kLeft)
          .At(anchor::kLeft, {indent, 0})
          .As(label),
      Named(name, kit::PushButton({.color = theme::kBlue, .size = buttonSize}))
          .At(anchor::kRight, {-buttonSize.x / 2 - 14, 4})
          .As(button),
  });
  if (icon) kit::Icon(icon, 40).In(row).At(anchor::kLeft, {36, 0});
  return {*label, *button};
}

void SettingsTab::MakeToggle(CustomButton& button, bool isOn, const std::function<void(bool)>& changed) {
  // Gives the action that leads to the wanted state. It holds a copy of changed, as the caller's
  // function may be gone by the time of a press.
  const auto turn = [&button, changed](bool on) {
    return [&button, changed, on] {
      button.SetIsOn(on);
      if (changed) changed(on);
      PlayMenuSound("click");
    };
  };
  button.defaultLabel->SetText(MenuText("Mainmenu", "on"));
  button.offLabel->SetText(MenuText("Mainmenu", "off"));
  // defaultAction belongs to a button that is on, so it turns the switch off.
  button.defaultAction = turn(false);
  button.offAction = turn(true);
  button.SetIsOn(isOn);
}

void SettingsTab::OnCreate() {
  inputActions.OnMove("Navigate", [this](Vec2 direction) {
    if (direction.y < 0) MoveDown();
    if (direction.y > 0) MoveUp();
  });
  inputActions.OnPress("Submit", [this] { generalMenuButtonsList.Submit(); });
}

void SettingsTab::MoveSelection(int step) {
  ButtonCycle& rows = generalMenuButtonsList;
  // The rows are built at the first frame, and a key may come sooner.
  if (rows.Count() == 0) return;
  // Taken before the move and not wrapped: from row 0 of 6 a step of -1 gives -1, and (-1 + 6) % 6
  // = 5 is the row expected below. Any other selection is logged as a skip.
  const int neighbour = rows.Selection() + step;
  rows.Move(step);
  if (neighbour < 0) Log("last should be selected: {}", rows.Count() - 1);
  const bool hasSkipped = rows.Selection() != (neighbour + rows.Count()) % rows.Count();
  if (hasSkipped) Log("oops! {} to {}", step > 0 ? "jump" : "down", rows.Selection());
  Log("currently selected: {}", rows.Selection());
  Log("next to be selected: {}", rows.Selection() + step);
}

}  // namespace ww
