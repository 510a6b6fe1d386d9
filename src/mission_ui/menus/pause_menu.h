#pragma once

#include <vector>

#include "engine/engine.h"
#include "mission_ui/widgets/base_menu.h"

namespace ww {

class CustomButton;

/// Stops the mission, and offers to resume it, retry it or leave, with switches for music and sound.
class PauseMenu : public BaseMenu {
 public:
  static PauseMenu& Create(ObjectRef canvas);

  /// Does nothing while it is open.
  void Show();

  void ResumeButtonCallBack();
  /// Free of charge.
  void RetryButtonCallBack();
  void HqButtonCallBack();
  void ShopButtonCallBack();
  void UpdateSelectedButton();

  void OnNavigationButtonInput(Vec2 direction) override;
  void OnSubmitButtonInput() override;
  void OnBackButtonInput() override { ResumeButtonCallBack(); }

  CustomButton* closeButton = nullptr;
  CustomButton* musicButton = nullptr;
  CustomButton* soundButton = nullptr;
  CustomButton* resumeButtonMobile = nullptr;
  CustomButton* retryButtonMobile = nullptr;
  CustomButton* hqButtonMobile = nullptr;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void ListButtons();
  void SwitchMusic(bool on);
  void SwitchSound(bool on);
  void Select(const CustomButton* button);
  CustomButton& ButtonNear(int position) const;

  Object* pauseMenuMobile = nullptr;
  Image* bgFade = nullptr;
  std::vector<CustomButton*> buttonListMobile;
  bool closing = false;
  ActionSet pauseKey{"UI"};
  TweenId tweenId;
};

}  // namespace ww
