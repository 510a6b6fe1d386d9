#pragma once

#include "mission_ui/widgets/base_menu.h"

namespace ww {

class PopUp;

/// The title's older list of options. No button opens it: the headquarters has the settings.
class OptionsMenu : public BaseMenu {
 public:
  /// Hidden. While it is open it takes the place of `startMenu`.
  static OptionsMenu& Create(ObjectRef canvas, Skeleton& menuAnimation, Object& startMenu);

  void InitOptionsMenu();

 private:
  void AddRow(std::string_view textKey, float y, Callback action = {}, Label** stateLabel = nullptr);
  void ShowStates();
  void ToggleMusic();
  void ToggleSound();
  void Leave();

  struct Row {
    MainMenuButton* button;
    float y;
  };

  Skeleton* menuAnimation = nullptr;
  Object* startMenu = nullptr;
  Object* list = nullptr;
  Object* optionsHeading = nullptr;
  Label* musicButtonStateLabel = nullptr;
  Label* soundButtonStateLabel = nullptr;
  PopUp* popUp = nullptr;
  std::vector<Row> rows;
  TweenId flight;
};

}  // namespace ww
