/*
 * Lays the shared mission parts out on a panel whose x position is its open or closed state: it
 * rests at -10 when open and at 460 when closed. Showing fills the parts and slides the panel in;
 * closing announces itself and slides it out.
 */
#include "frontend/map/side_menu_controller.h"

#include "core/data/game_data.h"
#include "frontend/common/menu_support.h"
#include "mission_ui/widgets/kit.h"

namespace ww {
namespace {

constexpr float kOpenX = -10;
constexpr float kClosedX = 460;
constexpr float kOpenBelowX = 50;

}  // namespace

SideMenuController& SideMenuController::Create(ObjectRef canvas) {
  Assembly assembly;
  Box root =
      Named("SideMenu", kit::Panel({400, 560})).In(canvas).Pivot(anchor::kRight).At(anchor::kRight, {kClosedX, -10});
  auto& panel = root.With<Canvas>(kPanelOrder).With<SideMenuController>().Get<SideMenuController>();
  root.Children({
      panel.NumberRibbon(300).At(anchor::kTop, {0, -6}),
      CloseButton([&panel] { panel.CloseButtonCall(); }).At(anchor::kTopLeft, {14, -12}),
      panel.PictureFrame().At({0, 156}).Scale(0.5f),
      panel.NameLabel({320, 38}, Align::kCentre).At({0, 60}),
      panel.DescriptionLabel({350, 96}, Align::kCentre).At({0, -12}),
      panel.UnlockSlots().At({-134, -128}),
      Named("Play", kit::PushButton({.text = MenuText("MissionInfoMenu", "playButton"),
                                     .icon = "kit/play",
                                     .action = [&panel] { panel.OnPlayButtonCall(); }}))
          .At({0, -216}),
  });
  FadeSheet(panel.fadeImage).In(canvas);
  return panel;
}

void SideMenuController::ShowMissionInfo() {
  ShowCurrentMission();
  SlideTo(kOpenX);
}

void SideMenuController::CloseButtonCall() {
  if (!IsOpen()) return;
  AnnounceClose();
  SlideTo(kClosedX);
}

void SideMenuController::OnPlayButtonCall() {
  if (!IsLeaving()) Leave();
}

// Between its resting places the panel changes state as it crosses 50. A close asked for before
// that point of the slide in does nothing.
bool SideMenuController::IsOpen() const { return object.LocalPosition().x < kOpenBelowX; }

void SideMenuController::SlideTo(float x) {
  // Both directions move the same x, so a slide under way has to stop before the next begins.
  KillTweens(object);
  MoveLocalXTo(object, x, 0.25f).Play();
}

}  // namespace ww
