#pragma once

#include "engine/engine.h"

namespace ww {

class CustomButton;
class MainSettingsMenu;

/// The buttons that lie over the headquarters and the map, and the moves from one view to the other.
class MapMenuMobileController : public Component {
 public:
  static MapMenuMobileController& Create(ObjectRef canvas);

  void BackToHQCall();
  /// Take-off: from the headquarters to the current mission.
  void FocusButtonCall();

  /// Leaves the second island. The map gives it its action.
  CustomButton* MapButton = nullptr;
  CustomButton* focusMissionButton = nullptr;
  CustomButton* settingsButton = nullptr;
  CustomButton* homeButton = nullptr;

 private:
  void Start() override { Init(); }
  void Init();
  void OpenSettings();
  void GoToTitle();
  void AllowScrollSoon();

  MainSettingsMenu* settingsMenuObj = nullptr;
  CustomButton* backToMainHQButton = nullptr;
  Object* rays = nullptr;
  TweenId scrollLock;
};

}  // namespace ww
