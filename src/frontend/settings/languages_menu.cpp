/*
 * Builds a window with a single language button, which closes the window and stores nothing.
 */
#include "frontend/settings/languages_menu.h"

#include "core/data/game_data.h"
#include "frontend/common/menu_support.h"
#include "mission_ui/widgets/kit.h"

namespace ww {

LanguagesMenu& LanguagesMenu::Create(ObjectRef canvas) {
  Assembly assembly;
  auto& menu = Overlay("LanguagesMenu", kSubPanelOrder).In(canvas).With<LanguagesMenu>().Get<LanguagesMenu>();
  // Filled in by As while the children are built, so it can be used only after that chain.
  CustomButton* english = nullptr;
  menu.BuildWindow(MenuText("SettingsMenuMobile", "language"), {480, 200})
      .Children({
          Named("English", kit::PushButton({.text = "ENGLISH",
                                            .icon = "kit/tick",
                                            .color = theme::kBlue,
                                            .size = {280, 56},
                                            .action = [&menu] { menu.ClosePopUp(); }}))
              .At({0, -12})
              .As(english),
      });
  english->fontColor = kHighlight;
  // Keys and pads reach the button through this list, which SettingsPopUp binds to its input.
  menu.buttons.Assign({english});
  return menu;
}

}  // namespace ww
