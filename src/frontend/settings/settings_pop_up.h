#pragma once

#include <string_view>

#include "engine/engine.h"
#include "frontend/common/button_cycle.h"

namespace ww {

class BlurHandlerCustom;

/// A window that opens over the settings and takes the input until it is closed.
class SettingsPopUp : public Component {
 public:
  void Init();
  void ClosePopUp();

 protected:
  /// Builds the window on its object, an `Overlay`, and gives the panel to fill.
  Box BuildWindow(std::string_view title, Vec2 size);

  ButtonCycle buttons;

 private:
  void OnCreate() override;
  void OnEnable() override { inputActions.EnableModal(); }
  void OnDisable() override { inputActions.Disable(); }

  Object* window = nullptr;
  BlurHandlerCustom* blurHandler = nullptr;
  ActionSet inputActions{"Menu"};
};

}  // namespace ww
