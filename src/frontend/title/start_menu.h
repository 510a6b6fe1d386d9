#pragma once

#include "mission_ui/widgets/base_menu.h"

namespace ww {

/// The title's list, whose start button leads to the headquarters.
class StartMenu : public BaseMenu {
 public:
  static StartMenu& Create(ObjectRef canvas, Skeleton& menuAnimation);

  void InitStartMenu();

 private:
  void LeaveForMap();

  Skeleton* menuAnimation = nullptr;
  Image* fadeImage = nullptr;
  MainMenuButton* startButton = nullptr;
  /// It has no action, so it is hidden, and in the list only if shown.
  MainMenuButton* loadGameButton = nullptr;
};

}  // namespace ww
