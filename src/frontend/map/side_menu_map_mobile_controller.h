#pragma once

#include "frontend/map/mission_panel.h"

namespace ww {

class CustomButton;
class PopUp;

/// The window that a flag opens. Its Play button costs a heart.
class SideMenuMapMobileController : public MissionPanel {
 public:
  /// Closed.
  static SideMenuMapMobileController& Create(ObjectRef canvas);

  void ShowMissionInfo() override;
  void CloseButtonCall() override;
  void OnPlayButtonCall() override;
  /// Not while it is still growing or already closing; `IsActive` covers those too.
  bool IsOpen() const override;

 private:
  Object* mainWindow = nullptr;
  Image* blackBgSprite = nullptr;
  CustomButton* mapButton = nullptr;
  CustomButton* playButton = nullptr;
  CustomButton* closeButton = nullptr;
  PopUp* errorPopUp = nullptr;
  bool isClosing = false;
  TweenId animation;
};

}  // namespace ww
