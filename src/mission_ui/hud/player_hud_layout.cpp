/*
 * Builds the HUD's object tree and stores pointers to the parts that the rest of `PlayerHud` moves
 * and fills. The gauges and the special dial hang under the HUD's own object and slide with it.
 * The progress plates, wave banner, heart, pause button and dash prompt are put on the canvas
 * instead, so hiding the HUD doesn't move them. Many parts start hidden, at scale 0 or beyond an
 * edge, and stay so until the code that animates them runs.
 */
#include "core/data/game_data.h"
#include "mission_ui/dialogue/portraits.h"
#include "mission_ui/hud/combo_manager.h"
#include "mission_ui/hud/dash_prompt.h"
#include "mission_ui/hud/player_hud.h"
#include "mission_ui/widgets/kit.h"

namespace ww {
namespace {

// Must be further left than the scaled gauges are wide, or a strip of them would stay in view
// after `HideHud`.
constexpr float kOffScreenX = -440;
constexpr float kFrameTop = -5;
/// Small enough to leave most of the top edge to whatever flies there.
constexpr float kGaugesScale = 0.78f;
constexpr int kBeforeTheDirector = -10;

// These follow the drawing "hud_frame.svg", whose top left corner is the origin.
constexpr Vec2 kMedallion{56, -56};
constexpr Vec2 kFirstLight{117, -95};
constexpr float kLightSpacing = 15.4f;
// The coin and heart counters hang below the drawing. They reach lower than anything else of the HUD: the
// progress bar, the kill counter and the pause button end above them.
constexpr float kCountersY = -134;
constexpr float kCounterHeight = 30;

constexpr Color kEmptyDial = Color::Hex(0x5d5490);

Box Disc(float size, Color color) { return Box("Disc").Size({size, size}).Image("kit/dot", color); }

/// A disc that fills like a clock's face.
Box Dial(float size, Color color, Image*& fill) {
  // `As` points the caller's `fill` at the new image, so it has to come before the lines that use
  // `fill`.
  Box dial = Disc(size, color).As(fill);
  fill->fillDirection = FillDirection::kAround;
  fill->fillAmount = 0;
  return dial;
}

}  // namespace

PlayerHud& PlayerHud::Create(ObjectRef canvas, Callback onPause) {
  Assembly assembly;
  Box frame = Box("PlayerHud").In(canvas).At(anchor::kTopLeft, {kOffScreenX, kFrameTop}).With<PlayerHud>();
  PlayerHud& hud = frame.Get<PlayerHud>();
  hud.executionOrder = kBeforeTheDirector;
  // The special dial is a child of the gauges, so it shares their scale and its position is in the
  // drawing's units.
  frame.Children({hud.BuildGauges().At({5, 0}).Scale(kGaugesScale).Children({hud.BuildSpecial().At({303, -49})})});

  // The pause button waits 60 beyond the right edge as well as hidden; `InitPauseButton` activates
  // it and then slides it in.
  Box::Of(canvas).Children({
      hud.BuildProgress(),
      hud.BuildWaveBanner(),
      hud.BuildHeartGain(),
      kit::IconButton("kit/pause", theme::kPurple, std::move(onPause))
          .At(anchor::kTopRight, {60, -40})
          .As(hud.pauseButton)
          .Hidden(),
  });
  hud.dashPrompt = &DashPrompt::Create(canvas);
  hud.pauseButton->name = "Pause";
  return hud;
}

// Y grows upwards, hence the signs. The lower edge of the counters is 134 + 15 = 149 below the
// drawing's origin, which scales to 116.22; with the frame's 5 that makes 121.22. If another part
// is made to hang lower, this sum must follow that part.
float PlayerHud::Depth() { return -kFrameTop + (kCounterHeight / 2 - kCountersY) * kGaugesScale; }

// Both frames use the same rig, so any skin or animation name given to the pair exists in each.
// The discs around the level are stacked: the 24 wide one covers the middle of the 32 wide dial
// and leaves a ring 4 wide to show experience.
Box PlayerHud::BuildGauges() {
  Image* comboTimer = nullptr;
  Box gauges = Box("Gauges").Children({
      Box("Glow").Rig("hud_frame").As(glowHud),
      Box("Frame").Rig("hud_frame").As(mainHud),
      Box("ComboTimer").At({186.5f, -106}).Size({145, 3}).Fill(Color::Hex(0xff9a3d)).As(comboTimer),
      portraits::Face(portraits::kPlayer, 68).At(kMedallion - Vec2{0, 3}),
      Disc(38, theme::kInk)
          .At({88, -92})
          .Children({
              Disc(32, kEmptyDial),
              Dial(32, theme::kTeal, xpBarFill),
              Disc(24, theme::kInk),
              kit::Text("", theme::Display(16), {22, 20}).As(levelLabel),
          }),
      kit::Counter("kit/coin", coinsLabel, {126, kCounterHeight}, theme::kBrass).At({75, kCountersY}),
      kit::Counter("kit/heart", heartsLabel, {90, kCounterHeight}).At({190, kCountersY}),
  });
  // `comboTimer` is null until the children above are built, so the manager can only be added
  // after them.
  comboManagerObj = &gauges.Get().Add<ComboManager>(*comboTimer);

  // The ten flashes have to sit on the lamps of the drawing: the first at x 117, the last at 117 +
  // 9 × 15.4 = 255.6. Index 0 belongs to lamp 1.
  Vec2 position = kFirstLight;
  for (Skeleton*& flash : comboAnims) {
    Box("ComboFlash").In(gauges).At(position).Rig("combo_flash").As(flash);
    position.x += kLightSpacing;
  }
  return gauges;
}

// The charge shows as a ring 5 wide, between the 57 wide dial and the 47 wide disc on top of it.
// The three hints share one spot, so no more than one should be shown at a time.
Box PlayerHud::BuildSpecial() {
  const auto hint = [](Box glyph, CustomButton*& button) { return kit::GlyphButton(glyph).As(button).Hidden(); };
  return Box("Special").Children({
      Box("Glow").Size({104, 104}).Image("kit/glow", theme::kBrass.WithAlpha(0.35f)).As(specialGlow).Hidden(),
      Disc(64, theme::kInk),
      Disc(57, kEmptyDial),
      Dial(57, theme::kBrass, specialButtonFill),
      Disc(47, theme::kInk),
      kit::Icon("kit/padlock", 26).Alpha(0.45f).As(specialImage),
      kit::Text(MenuText("InGameHud", "ready"), theme::Display(17, theme::kBrass), {74, 22})
          .At({0, -38})
          .As(specialLabel)
          .Hidden(),
      Box("Hints").At({0, -72}).Children({
          hint(kit::Keycap("V"), desktopSpecialAbility),
          hint(kit::Icon("kit/padTriangle", 36), specialAbilityPS),
          hint(kit::Icon("kit/padY", 36), specialAbilityXbox),
      }),
  });
}

Box PlayerHud::BuildProgress() {
  // The pivot is the plate's top edge, so y 80 keeps even the 62 high progress bar 18 clear of the
  // screen until `InitProgressLabel` pulls it down.
  const auto aboveTheEdge = [](std::string_view name, Vec2 size) {
    return Box(name).Size(size).Image("kit/plate").Pivot(anchor::kTop).At(anchor::kTop, {0, 80});
  };
  return Box("Progress")
      .Stretch()
      .Children({
          aboveTheEdge("ProgressBar", {236, 62})
              .As(progressBarRect)
              .Children({
                  kit::Text("", theme::Display(19), {208, 22}).At({0, 13}).As(progressLabel),
                  kit::Bar(212, theme::kBrass, progressBarFill).At({0, -11}),
              }),
          aboveTheEdge("KillCounter", {150, 52})
              .As(survivalProgressRect)
              .Children({
                  kit::Counter("kit/kills", survivalProgressLabel, {118, 34}),
              }),
      });
}

Box PlayerHud::BuildWaveBanner() {
  return Box("WaveBanner")
      .At(anchor::kTop, {0, -200})
      .Children({
          kit::Icon("kit/wave", 64).At({-172, -12}).Scale(0).As(waveIcon),
          kit::Text("", theme::Display(42, theme::kBrass), {260, 50}).At({0, 6}).Scale(0).As(waveNumberLabel),
          kit::Text("", theme::Display(34), {420, 42}).At({0, -38}).Scale(0).As(waveStatusLabel),
          kit::Text("", theme::Display(22), {420, 60}).At({0, -270}).Scale(0).As(nextWaveTimerLabel),
      });
}

Box PlayerHud::BuildHeartGain() {
  return Box("HeartGain")
      .At(anchor::kTop, {0, -20})
      .Children({
          kit::Icon("kit/heart", 64).Scale(0).As(heartIcon),
          kit::Icon("kit/plus", 40).Scale(0).As(addSymbol),
      });
}

}  // namespace ww
