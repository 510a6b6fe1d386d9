/*
 * Runs the buttons laid over the map scene and switches the view between the headquarters and the
 * missions. BackToHQCall and FocusButtonCall are the two directions: each changes the shared flags
 * and dispatches events for others to follow, among them the show and hide events that Init has
 * tied to this menu's own buttons. Both are refused while globals.disableScroll is set, and both
 * set it through AllowScrollSoon, so one switch cannot begin during another.
 */
#include "frontend/map/map_menu_mobile_controller.h"

#include "core/data/game_data.h"
#include "core/events.h"
#include "core/globals.h"
#include "core/observer.h"
#include "frontend/common/menu_support.h"
#include "frontend/settings/main_settings_menu.h"
#include "frontend/settings/settings.h"
#include "mission_ui/widgets/kit.h"

namespace ww {
namespace {

constexpr float kAppearSeconds = 0.25f;
constexpr float kScrollLockSeconds = 1;
// The buttons back to the headquarters and off the island share this place, so they would cover
// each other if both were shown.
constexpr Vec2 kBottomLeftPlace{125, 58};

// Whether a button is interactable is also whether it is shown, so a repeated event changes nothing.
void Present(CustomButton& button, bool shown) {
  if (button.GetInteractable() == shown) return;
  button.SetInteractable(shown);
  const float presence = shown ? 1 : 0;
  ScaleTo(button, presence, kAppearSeconds).Play();
  FadeTo(button.object.Get<CanvasGroup>(), presence, kAppearSeconds).Play();
}

Box ViewButton(std::string_view name, std::string_view textKey, Picture icon, Color color, Vec2 size,
               Callback action = {}) {
  return Named(name, kit::PushButton({.text = MenuText("MapMenu", textKey),
                                      .icon = icon,
                                      .color = color,
                                      .size = size,
                                      .action = std::move(action)}));
}

void TurnOnScreenShakeOnce() {
  settings::kAimAssist.Apply();
  settings::kScreenShake.Set(true);
  settings::kFirstTimeOnUpdate.Set(false);
}

}  // namespace

MapMenuMobileController& MapMenuMobileController::Create(ObjectRef canvas) {
  Assembly assembly;
  Box root = Box("MapMenu").In(canvas).Stretch().With<MapMenuMobileController>();
  auto& menu = root.Get<MapMenuMobileController>();
  const Vec2 settingsPlace{-52, -48};
  root.Children({
      Box("Rays").At(anchor::kTopRight, settingsPlace).Scale(0.5f).Rig("rays", "levelUp3").Hidden().As(menu.rays),
      Named("Settings", kit::IconButton(
                            "kit/gear", theme::kPurple, [&menu] { menu.OpenSettings(); }, 58))
          .At(anchor::kTopRight, settingsPlace)
          .As(menu.settingsButton),
      Named("Home", kit::IconButton(
                        "kit/home", theme::kPurple, [&menu] { menu.GoToTitle(); }, 58))
          .At(anchor::kTopLeft, {52, -48})
          .As(menu.homeButton),
      ViewButton("BackToHQ", "backToHq", "kit/arrowLeft", theme::kBlue, {190, 56}, [&menu] { menu.BackToHQCall(); })
          .At(anchor::kBottomLeft, kBottomLeftPlace)
          .Scale(0)
          .As(menu.backToMainHQButton),
      ViewButton("LeaveIsland", "leaveIsland", "kit/map", theme::kBlue, {210, 56})
          .At(anchor::kBottomLeft, kBottomLeftPlace)
          .Hidden()
          .As(menu.MapButton),
      ViewButton("TakeOff", "takeOff", "kit/play", theme::kGreen, {250, 66}, [&menu] { menu.FocusButtonCall(); })
          .At(anchor::kBottomRight, {-155, 62})
          .As(menu.focusMissionButton),
  });
  menu.settingsMenuObj = &MainSettingsMenu::Create(canvas);
  return menu;
}

void MapMenuMobileController::Init() {
  // Agrees with the zero scale that Create gave the button. Left interactable, it would count as
  // shown, and Present would skip the first event that asks for it.
  backToMainHQButton->SetInteractable(false);
  const auto on = [this](std::string_view eventName, Callback action) {
    Observer::RegisterCustomEvent(*this, eventName, std::move(action));
  };
  on(events::kShowSettingsAccessibilityMenu, TurnOnScreenShakeOnce);
  on(events::kEnableMapMenuOnController, [this] { rays->SetActive(true); });
  on(events::kNotOnFocusButton, [this] { rays->SetActive(false); });
  on(events::kCallFocusButton, [this] {
    // The rays go out even when the call below is refused because the view is still locked.
    rays->SetActive(false);
    FocusButtonCall();
  });
  on(events::kShowBackToHqButton, [this] { Present(*backToMainHQButton, true); });
  on(events::kHideBackToHqButton, [this] { Present(*backToMainHQButton, false); });
  on(events::kShowTakeOffButton, [this] { Present(*focusMissionButton, true); });
  on(events::kHideTakeOffButton, [this] { Present(*focusMissionButton, false); });
}

void MapMenuMobileController::OpenSettings() {
  // With this flag up IsListening refuses the buildings, so a click on the settings does not open
  // one behind them.
  globals.isMouseOverUI = true;
  settingsMenuObj->Init();
}

void MapMenuMobileController::GoToTitle() {
  LoadScene(kTitleScene);
  // Keeps a second press from loading the title again.
  homeButton->SetInteractable(false);
}

void MapMenuMobileController::BackToHQCall() {
  if (globals.disableScroll) return;
  PlayMenuSound("Whoosh 8_1");
  AllowScrollSoon();
  // The flags change before the events go out, so a handler of those already reads the
  // headquarters' state.
  globals.hqMenuEnabledController = true;
  globals.hudMenuEnabledController = false;
  globals.onHQController = true;
  globals.onMapController = false;
  globals.onMap = false;
  rays->SetActive(false);
  // kOnEnableHq brings the headquarters' labels and colours back through Fade. The take-off and
  // back button events come round to Present here and swap the two buttons.
  Observer::DispatchCustomEvents({events::kOnEnableHq, events::kActivateControllerSupportHq, events::kBackToMap,
                                  events::kShowTakeOffButton, events::kHideBackToHqButton,
                                  events::kHideCurrentMissionKit});
}

void MapMenuMobileController::FocusButtonCall() {
  if (globals.disableScroll) return;
  PlayMenuSound("Whoosh 8_1");
  AllowScrollSoon();
  // Unlike in BackToHQCall, the events go out before the flags change, so a handler that runs
  // during the dispatch still reads the old values.
  Observer::DispatchCustomEvents({events::kOnDisableHq, events::kShowBackToHqButton, events::kHideTakeOffButton,
                                  events::kFocusMission, events::kShowCurrentMissionKit});
  globals.onMap = true;
  globals.onMapController = true;
  globals.onHQController = false;
  globals.mapMenuEnabledController = true;
  globals.hqMenuEnabledController = false;
  globals.hudMenuEnabledController = false;
  rays->SetActive(false);
  // Kept apart from the events above because it goes out once the flags say that the map is in
  // view.
  Observer::DispatchCustomEvent(events::kEnteredMissionselect);
}

// Holds the view still while it moves. The second island keeps the lock for as long as it is shown.
void MapMenuMobileController::AllowScrollSoon() {
  globals.disableScroll = true;
  // An older timer would end the new lock too early.
  scrollLock.Kill();
  // isOnIsland is read when the time is up, not now, so reaching the island in the meantime keeps
  // the view locked.
  After(scrollLock, kScrollLockSeconds, [] { globals.disableScroll = globals.isOnIsland; });
}

}  // namespace ww
