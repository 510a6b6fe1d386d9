#pragma once

#include <vector>

#include "frontend/settings/settings_tab.h"

namespace ww {

class PopUp;

/// The settings' second page. Fixed sticks, screen shake and aim assist work; the other rows are greyed out.
class SettingsAccessiblityMenu : public SettingsTab {
 public:
  /// Hidden. Its dialog goes on `canvas`.
  static SettingsAccessiblityMenu& Create(ObjectRef parent, ObjectRef canvas);

 private:
  void Start() override { Init(); }
  void Init();
  Row AddNextRow(std::string_view section, std::string_view textKey);
  void AddNotificationsRow();
  void AskAboutNotifications(CustomButton& button, bool allow);

  PopUp* popUp = nullptr;
  std::vector<CustomButton*> buttons;
};

}  // namespace ww
