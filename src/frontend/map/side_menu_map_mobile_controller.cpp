/*
 * Lays the shared mission parts out as a window that pops up over a darkened backdrop, and from
 * there starts the mission or closes again. isClosing, the window's scale and the fade sheet
 * decide which calls are accepted. Showing the panel sets globals.isMouseOverUI, which makes the
 * mission flags ignore taps; closing and starting both clear it.
 */
#include "frontend/map/side_menu_map_mobile_controller.h"

#include "core/data/game_data.h"
#include "core/globals.h"
#include "core/mission/mission_manager.h"
#include "frontend/common/menu_support.h"
#include "frontend/common/pop_up.h"
#include "mission_ui/widgets/kit.h"

namespace ww {
namespace {

constexpr float kBackdropAlpha = 0.58f;

bool NeedsHeart() { return Save().currentMission >= kFirstMissionWithHearts; }

}  // namespace

SideMenuMapMobileController& SideMenuMapMobileController::Create(ObjectRef canvas) {
  Assembly assembly;
  Box root = Overlay("MissionPanel", kPanelOrder).In(canvas).With<SideMenuMapMobileController>();
  auto& panel = root.Get<SideMenuMapMobileController>();
  const Callback close = [&panel] { panel.CloseButtonCall(); };
  // The click sounds even when the start is refused. The close action plays none itself, since
  // AnnounceClose does so.
  const Callback play = [&panel] {
    panel.OnPlayButtonCall();
    PlayMenuSound("click");
  };
  root.Children({
      Box("Backdrop").Stretch().Fill(theme::kNight.WithAlpha(0)).As(panel.blackBgSprite),
      kit::Panel({770, 520})
          .At({0, -16})
          .Scale(0)
          .As(panel.mainWindow)
          .Children({
              panel.NumberRibbon(380).At(anchor::kTop, {0, -6}),
              CloseButton(close).As(panel.closeButton),
              panel.PictureFrame().At({0, 94}),
              panel.NameLabel({690, 44}, Align::kCentre).At({0, -62}),
              panel.DescriptionLabel({600, 58}, Align::kCentre).At({0, -112}),
              panel.UnlockSlots().At({-302, 20}).Scale(0.8f),
              Named("Map", kit::PushButton({.text = MenuText("MissionInfoMenu", "mapButton"),
                                            .icon = "kit/map",
                                            .color = CustomButton::BLUE,
                                            .size = {200, 56},
                                            .action = close}))
                  .At({-160, -192})
                  .As(panel.mapButton),
              Named("Play", kit::PushButton({.text = MenuText("MissionInfoMenu", "playButton"),
                                             .icon = "kit/play",
                                             .size = {280, 62},
                                             .action = play}))
                  .At({120, -192})
                  .As(panel.playButton),
          }),
  });
  panel.errorPopUp = &PopUp::Create(canvas);
  FadeSheet(panel.fadeImage).In(canvas);
  return panel;
}

void SideMenuMapMobileController::ShowMissionInfo() {
  if (IsLeaving()) return;
  SetActive(true);
  globals.isMouseOverUI = true;
  isClosing = false;
  playButton->defaultLabel->SetText(MenuText("MissionInfoMenu", "playButton") + (NeedsHeart() ? " ♥" : ""));
  playButton->SetSelected(true);
  Log("Mission {}", Save().currentMission);
  ShowCurrentMission();

  // A close still running ends in SetActive(false), which would hide the panel that has just been
  // shown again.
  animation.Kill();
  Sequence(animation)
      .Wait(0.02f)
      .Then(ScaleTo(mainWindow, 1, 0.15f))
      .With(FadeTo(blackBgSprite, kBackdropAlpha, 0.15f));
}

// isClosing is needed because the window keeps its full size for the first 0.175 seconds of a
// close. The scale test makes CloseButtonCall do nothing until the window has almost finished
// growing.
bool SideMenuMapMobileController::IsOpen() const { return !isClosing && mainWindow->Scale().x > 0.9f; }

void SideMenuMapMobileController::OnPlayButtonCall() {
  if (IsLeaving() || isClosing) return;
  // The refusal returns before the buttons are switched off, so the panel can still be used after
  // the message.
  if (NeedsHeart() && Save().Hearts() <= 0) {
    return errorPopUp->CreateAsMessage(
        "Not Enough Hearts",
        "Try Survival Mode for a chance to get hearts.\nAlternatively you can visit the shop to get more hearts", true);
  }
  Save().AddHearts(-1);
  globals.isMouseOverUI = false;
  for (CustomButton* button : {mapButton, closeButton, playButton}) button->SetInteractable(false);
  Leave();
}

void SideMenuMapMobileController::CloseButtonCall() {
  if (!IsOpen() || IsLeaving()) return;
  // Set before AnnounceClose, so that the close callback already finds IsOpen false.
  isClosing = true;
  globals.isMouseOverUI = false;
  AnnounceClose();
  animation.Kill();
  // The backdrop is clear after 0.125 seconds, the window shrinks from 0.175 to 0.225, and then
  // the panel is deactivated. Both tweens run under animation, so the Kill in ShowMissionInfo
  // stops them together.
  FadeTo(blackBgSprite, 0, 0.125f).Play(animation);
  Sequence(animation).Wait(0.175f).Then(ScaleTo(mainWindow, 0, 0.05f)).Call([this] { SetActive(false); });
}

}  // namespace ww
