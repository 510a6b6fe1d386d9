/*
 * Builds the settings window and keeps one of its two pages showing. Clicks on a tab and sideways
 * moves both end in SwitchTo. Init and ClosePopUp turn the object on and off and handle the blur;
 * taking and releasing the input is left to OnEnable and OnDisable, which follow the object's
 * active state.
 */
#include "frontend/settings/main_settings_menu.h"

#include "core/data/game_data.h"
#include "core/globals.h"
#include "frontend/common/menu_support.h"
#include "frontend/settings/settings_accessiblity_menu.h"
#include "frontend/settings/settings_general_menu.h"
#include "mission_ui/widgets/kit.h"
#include "stage/blur_handler_custom.h"

namespace ww {
namespace {

constexpr Vec2 kWindowSize{740, 430};

}  // namespace

MainSettingsMenu& MainSettingsMenu::Create(ObjectRef canvas) {
  Assembly assembly;
  Box root = Overlay("SettingsMenu", kPanelOrder).In(canvas).With<MainSettingsMenu>();
  auto& menu = root.Get<MainSettingsMenu>();
  menu.blurHandler = &BlurHandlerCustom::Create(root);
  root.Children({
      kit::Dimmer(0.5f),
      Box("Window")
          .At({0, -24})
          .Size(kWindowSize)
          .As(menu.menuParent)
          .Children({
              TabButton("GeneralTab", MenuText("SettingsMenuMobile", "general"), menu.general,
                        [&menu] { menu.EnableGeneralSettingsMenu(); })
                  .At(anchor::kTop, {-130, 22}),
              TabButton("AccessibilityTab", MenuText("Accessibility", "accessibility"), menu.accessibility,
                        [&menu] { menu.EnableAccessibilitySettingsMenu(); })
                  .At(anchor::kTop, {130, 22}),
              kit::Panel(kWindowSize),
              CloseButton([&menu] { menu.ClosePopUp(); }),
          }),
  });
  // The pages need menuParent, which is filled in while the children above are built.
  menu.general.page = &SettingsGeneralMenu::Create(menu.menuParent, canvas).object;
  menu.accessibility.page = &SettingsAccessiblityMenu::Create(menu.menuParent, canvas).object;
  // SwitchTo would not do here: it plays a click, and it returns early if the chosen page is
  // already active, which would leave the tabs without their colours.
  menu.general.Show(true);
  menu.accessibility.Show(false);
  return menu;
}

// Fills in the tab's button and label; its page is set later, in Create.
Box MainSettingsMenu::TabButton(std::string_view name, std::string_view text, Tab& tab, Callback action) {
  return Box(name)
      .Size({250, 64})
      .Image("kit/tab")
      .As(tab.button)
      .OnClick(std::move(action))
      .Children({
          kit::Text(text, theme::Display(27), {220, 40}).At({0, 2}).As(tab.label),
      });
}

void MainSettingsMenu::Tab::Show(bool active) const {
  page->SetActive(active);
  button->color = active ? theme::kYellow : kInactiveTab;
  label->color = active ? kWhite : theme::kLilac;
}

void MainSettingsMenu::OnCreate() {
  inputActions.OnMove("Navigate", [this](Vec2 direction) {
    // Up and down are left to the rows of the open page.
    if (direction.x > 0) EnableAccessibilitySettingsMenu();
    if (direction.x < 0) EnableGeneralSettingsMenu();
  });
  inputActions.OnPress("Cancel", [this] { ClosePopUp(); });
}

void MainSettingsMenu::OnEnable() {
  globals.IsSettingsMenuOpen = true;
  inputActions.EnableModal();
}

void MainSettingsMenu::OnDisable() {
  globals.IsSettingsMenuOpen = false;
  inputActions.Disable();
}

void MainSettingsMenu::Init() {
  SetActive(true);
  menuParent->SetScale(0);
  ScaleTo(menuParent, 1, 0.2f).Play();
  blurHandler->BeginBlur();
}

void MainSettingsMenu::SwitchTo(const Tab& chosen, const Tab& other) {
  // A press on the tab that is already open does nothing and makes no sound.
  if (chosen.page->IsActive()) return;
  chosen.Show(true);
  other.Show(false);
  PlayMenuSound("click");
}

void MainSettingsMenu::ClosePopUp() {
  blurHandler->DisableBlur();
  // A SettingsPopUp raises this flag when it opens; it is lowered here.
  globals.isMouseOverUI = false;
  SetActive(false);
  SetTimeScale(1);
}

}  // namespace ww
