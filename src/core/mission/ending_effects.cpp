/*
 * Builds the overlays that close a mission, on two canvases: one for the dimmer, the speed lines
 * and the iris, one for the two wipes. Create fills the pointers that the other methods use, so it
 * has to come first. ShowSpeedLines runs by itself up to its callback, while CloseIris only starts
 * the shrinking and fills the ring, which its caller then has to count down.
 */
#include "core/mission/ending_effects.h"

#include "mission_ui/mission_interface.h"

namespace ww {
namespace {

constexpr int kOverHud = canvas_order::kHud + 5;
constexpr int kOverEndScreen = 100;
constexpr Color kIrisColor = Color::Hex(0x120a20);
constexpr Color kDimColor = Color::Bytes(25, 25, 25).WithAlpha(0.5f);
constexpr float kOpenIrisScale = 13;
constexpr float kClosedIrisScale = 2.5f;

// One of four panels that carry the dark from the edge of the iris's picture to beyond the screen.
Box IrisSide(Vec2 direction) {
  // Each panel's centre lies 95 + 1000 / 2 = 595 from the iris's, which puts its inner edge at 95.
  // As children of the iris the panels scale with it and go on framing the picture while it
  // shrinks.
  constexpr float kSize = 1000;
  constexpr float kInnerEdge = 95;
  return Box("Side").Size({kSize, kSize}).At(direction * (kInnerEdge + kSize / 2)).Fill(kIrisColor);
}

Object& Wipe(Object& parent, std::string_view rig) {
  Box wipe = Box(rig).In(parent).Rig(rig, "Main", kOnce).Hidden();
  // Lets the wipe run at normal speed even when game time is slowed or stopped.
  wipe.Get<Skeleton>().unscaledTime = true;
  return wipe.Get();
}

}  // namespace

EndingEffects& EndingEffects::Create() {
  Assembly assembly;
  EndingEffects& effects = Canvas::Create("EndingEffects", kOverHud).object.Add<EndingEffects>();
  Box::Of(effects).Children({
      Box("Dimmer").Stretch().Fill(kDimColor.WithAlpha(0)).As(effects.bg).Hidden(),
      Box("SpeedLines").Rig("speed_lines", "Main").Alpha(0).As(effects.speedLines).Hidden(),
      Box("Iris")
          .Image("transitions/iris")
          .Scale(kOpenIrisScale)
          .As(effects.levelfailIris)
          .Hidden()
          .Children({
              IrisSide({-1, 0}),
              IrisSide({1, 0}),
              IrisSide({0, -1}),
              IrisSide({0, 1}),
              Box("Countdown").Image("transitions/ring").As(effects.endTimer),
          }),
  });
  effects.endTimer->fillDirection = FillDirection::kAround;

  Object& wipes = Canvas::Create("Wipes", kOverEndScreen).object;
  effects.levelCompleteEnergyTransition = &Wipe(wipes, "win_wipe");
  effects.levelfailExplosionTransition = &Wipe(wipes, "lose_wipe");
  return effects;
}

void EndingEffects::ShowSpeedLines(Callback onHidden) {
  bg->SetActive(true);
  speedLines->SetActive(true);
  ColorTo(bg, kDimColor, 2.2f).Play();
  // Both are hidden after 1 + 0.8 = 1.8 seconds, before the 2.2 seconds of dimming are over.
  Sequence(*this).Then(FadeTo(speedLines, 1, 1)).Wait(0.8f).Call([this, onHidden = std::move(onHidden)] {
    bg->SetActive(false);
    speedLines->SetActive(false);
    onHidden();
  });
}

void EndingEffects::CloseIris() {
  levelfailIris->SetActive(true);
  endTimer->fillAmount = 1;
  ScaleTo(levelfailIris, kClosedIrisScale, 2).Ease(kOutExpo).Play();
}

}  // namespace ww
