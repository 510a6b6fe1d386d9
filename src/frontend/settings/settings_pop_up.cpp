/*
 * Opens a window with a blur behind it and a quick elastic growth, and closes it by its button or
 * the bound input.
 */
#include "frontend/settings/settings_pop_up.h"

#include "core/globals.h"
#include "frontend/common/menu_support.h"
#include "mission_ui/widgets/kit.h"
#include "stage/blur_handler_custom.h"

namespace ww {

// Must run before Init and ClosePopUp, which use the window and the blur handler set here.
Box SettingsPopUp::BuildWindow(std::string_view title, Vec2 size) {
  blurHandler = &BlurHandlerCustom::Create(object);
  kit::Dimmer(0.5f).In(object);
  return kit::Panel(size).In(object).As(window).Children({
      kit::Heading(title).At(anchor::kTop, {0, -6}),
      CloseButton([this] { ClosePopUp(); }),
  });
}

void SettingsPopUp::OnCreate() {
  buttons.Bind(inputActions, [this] { ClosePopUp(); });
}

void SettingsPopUp::Init() {
  PlayMenuSound("popUp", 0.15f);
  globals.isMouseOverUI = true;
  // Takes the input too, through OnEnable.
  SetActive(true);
  blurHandler->BeginBlur();
  window->SetScale(0);
  ScaleTo(window, 1, 0.15f).Ease(kOutElastic).Play();
}

void SettingsPopUp::ClosePopUp() {
  blurHandler->DisableBlur();
  SetActive(false);
}

}  // namespace ww
