#pragma once

#include "engine/engine.h"

namespace ww {

class BlurHandlerCustom;

/// The settings window of the headquarters and the map, with its two tabs. It takes the input while it is open.
class MainSettingsMenu : public Component {
 public:
  /// Closed.
  static MainSettingsMenu& Create(ObjectRef canvas);

  void Init();
  void ClosePopUp();
  void EnableGeneralSettingsMenu() { SwitchTo(general, accessibility); }
  void EnableAccessibilitySettingsMenu() { SwitchTo(accessibility, general); }

 private:
  struct Tab {
    Object* page = nullptr;
    Image* button = nullptr;
    Label* label = nullptr;

    void Show(bool active) const;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  static Box TabButton(std::string_view name, std::string_view text, Tab& tab, Callback action);
  static void SwitchTo(const Tab& chosen, const Tab& other);

  Tab general;
  Tab accessibility;
  Object* menuParent = nullptr;
  BlurHandlerCustom* blurHandler = nullptr;
  ActionSet inputActions{"Menu"};
};

}  // namespace ww
