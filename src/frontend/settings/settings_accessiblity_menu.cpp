/*
 * Fills the page, when it starts, with ten rows in two columns of five: three working switches,
 * the notifications row and six greyed ones. AddNextRow places each row by the number of buttons
 * so far, so the order of the calls is the layout. The notifications row is wired to ask in a
 * dialog before its setting changes.
 */
#include "frontend/settings/settings_accessiblity_menu.h"

#include "core/data/game_data.h"
#include "frontend/common/menu_support.h"
#include "frontend/common/pop_up.h"
#include "frontend/settings/settings.h"
#include "mission_ui/widgets/kit.h"

namespace ww {
namespace {

constexpr int kRowsInColumn = 5;
constexpr Vec2 kRowSize{330, 62};
constexpr Vec2 kFirstRow{-170, 144};
constexpr Vec2 kPitch{340, -72};
constexpr Color kGreyedOut{0.5f, 0.5f, 0.5f, 1};
// Index of screenShake in kWorkingRows, whose rows are added first; it must change with that
// order.
constexpr int kScreenShakeRow = 1;

struct WorkingRow {
  std::string_view textKey;
  const settings::Switch& setting;
};

constexpr WorkingRow kWorkingRows[] = {
    {"staticDpads", settings::kFixedSticks},
    {"screenShake", settings::kScreenShake},
    {"aimAssist", settings::kAimAssist},
};

constexpr std::string_view kGreyedRows[] = {"colorBlind",   "increasedFontSize", "infiniteGunEnergy",
                                            "highContrast", "hapticFeedback",    "reducedExplosions"};

}  // namespace

SettingsAccessiblityMenu& SettingsAccessiblityMenu::Create(ObjectRef parent, ObjectRef canvas) {
  Assembly assembly;
  auto& menu =
      Box("Accessibility").In(parent).Hidden().With<SettingsAccessiblityMenu>().Get<SettingsAccessiblityMenu>();
  menu.popUp = &PopUp::Create(canvas);
  return menu;
}

void SettingsAccessiblityMenu::Init() {
  Assembly assembly;
  // The callbacks keep a reference to row, which holds because kWorkingRows lives as long as the
  // program.
  for (const WorkingRow& row : kWorkingRows) {
    MakeToggle(AddNextRow("Accessibility", row.textKey).button, row.setting.IsOn(),
               [&row](bool on) { row.setting.Set(on); });
  }
  AddNotificationsRow();
  for (std::string_view textKey : kGreyedRows) {
    const Row row = AddNextRow("Accessibility", textKey);
    MakeToggle(row.button, false, {});
    row.button.SetInteractable(false);
    row.label.color = kGreyedOut;
  }
  generalMenuButtonsList.Assign(buttons, kScreenShakeRow);
}

SettingsTab::Row SettingsAccessiblityMenu::AddNextRow(std::string_view section, std::string_view textKey) {
  const auto [column, line] = std::div(static_cast<int>(buttons.size()), kRowsInColumn);
  const Vec2 position = kFirstRow + kPitch * Vec2{static_cast<float>(column), static_cast<float>(line)};
  const Row row = AddRow(textKey, MenuText(section, textKey), {}, position, kRowSize);
  // Also moves the next row on to its own place.
  buttons.push_back(&row.button);
  return row;
}

void SettingsAccessiblityMenu::AddNotificationsRow() {
  CustomButton& button = AddNextRow("Notifications", "allowNotificationHeading").button;
  // MakeToggle sets the captions and the state; its two actions are then replaced, so that they
  // ask instead of flipping the switch.
  MakeToggle(button, settings::kNotifications.IsOn(), {});
  button.defaultAction = [this, &button] { AskAboutNotifications(button, false); };
  button.offAction = [this, &button] { AskAboutNotifications(button, true); };
  button.SetInteractable(false);
}

void SettingsAccessiblityMenu::AskAboutNotifications(CustomButton& button, bool allow) {
  const PList& texts = Design().GetMenuData("Notifications");
  const std::string_view stem = allow ? "allowNotificationText" : "blockNotificationText";
  const std::string message = Format("{}\n{}", texts.Text(Numbered(stem, 1)), texts.FindText(Numbered(stem, 2)));
  // Runs on a yes; until then both the store and the button keep their state.
  popUp->CreateAsConfirmDialogue(texts.Text("allowNotificationHeading"), message, [&button, allow] {
    settings::kNotifications.Set(allow);
    button.SetIsOn(allow);
  });
  PlayMenuSound("click");
}

}  // namespace ww
