/*
 * Teaches the dash by slowing time and showing a prompt for the input device in use. The event
 * kDashTutorial runs Show, which sets the saved flag kDashTutorial2; Update then keeps the glyph
 * and the position current until the flag is zero, the plane is no longer flying or, in the
 * lesson's mission, the right mouse button is released. The event kEndControllerDashTutorial hides
 * the prompt and returns time to normal speed.
 */
#include "mission_ui/hud/dash_prompt.h"

#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "core/events.h"
#include "core/mission/game_manager.h"
#include "core/mission/game_shared_data.h"
#include "core/observer.h"
#include "enemies/enemy.h"
#include "mission_ui/widgets/kit.h"
#include "player/input/input_controller.h"
#include "player/player_controller.h"

namespace ww {
namespace {

constexpr int kDashLessonMission = 2;
// At this scale one second of play takes about 67 real seconds.
constexpr float kCrawl = 0.015f;
/// With the boss nearer than this there is no time to slow down gently.
constexpr float kCloseRange = 600_pt;
constexpr float kSlowingSeconds = 0.1f;
/// Where the prompt stands: clear of the HUD above, and of the touch controls below.
constexpr Vec2 kBelowMiddle{0, 190};
constexpr Vec2 kAboveMiddle{0, -170};
/// Heights of the plane on the screen, as fractions, at which the prompt moves over or back.
constexpr float kPlaneLow = 0.45f;
constexpr float kPlaneHigh = 0.55f;

// Show sets this flag to 1. Once it reads zero, Update hides the prompt and a slowing still under
// way is undone.
bool AwaitsDash() { return Saved().GetInt(keys::kDashTutorial2) != 0; }

void PointAtDashButton(bool shown) {
  InputController::instance->dashButtonGlow->SetActive(shown);
  InputController::instance->dashTutorialHand->SetActive(shown);
}

bool IsBossFar() {
  // Only the first enemy in the list is measured. An empty list or a null first entry counts as
  // not far, which leads SlowTime to its immediate branch.
  const auto& enemies = Pools().enemyList;
  return !enemies.empty() && enemies.front() && Distance(Plane().Position(), enemies.front()->Position()) > kCloseRange;
}

}  // namespace

DashPrompt& DashPrompt::Create(ObjectRef parent) {
  Assembly assembly;
  Box box = Box("DashPrompt").In(parent).At(anchor::kBottom, kBelowMiddle).With<DashPrompt>();
  DashPrompt& prompt = box.Get<DashPrompt>();
  Box("Prompt")
      .In(box)
      .As(prompt.dashButtonContainer)
      .Hidden()
      .Children({
          kit::Plate({232, 76}).Children({
              Box("Glyphs").At({-72, 0}).Children({
                  kit::Icon("kit/mouseRight", 54).As(prompt.dashButtonDesktop),
                  kit::Icon("kit/hand", 54).As(prompt.dashButtonTouch),
                  kit::GlyphButton(kit::Icon("kit/padL2", 52)).As(prompt.dashButtonPS),
                  kit::GlyphButton(kit::Icon("kit/padLT", 52)).As(prompt.dashButtonXbox),
              }),
              kit::Text(MenuText("Tutorial", "dashTitle"), theme::Display(38, theme::kBrass), {134, 48}).At({30, 0}),
          }),
          kit::Text("", theme::Display(20), {400, 28}).At({0, -58}).As(prompt.dashLabel),
      });
  return prompt;
}

void DashPrompt::Start() {
  Observer::RegisterCustomEvent(*this, events::kDashTutorial, [this] { Show(); });
  Observer::RegisterCustomEvent(*this, events::kEndControllerDashTutorial, [this] {
    Hide();
    SetTimeScale(1);
  });
}

void DashPrompt::Show() {
  dashButtonContainer->SetActive(true);
  dashLabel->SetText(MenuText("Tutorial", "dash"));
  ShowGlyph();
  Place();
  for (CustomButton* glyph : {dashButtonPS, dashButtonXbox}) glyph->CallForAttention(0.1f);
  SlowTime();
  Saved().SetInt(keys::kDashTutorial2, 1);
  InputController::instance->SetDash(true);
}

// Leaves the time scale alone; the listener in Start sets it back to 1 itself.
void DashPrompt::Hide() {
  dashButtonContainer->SetActive(false);
  PointAtDashButton(false);
}

// Called on every update while the prompt is shown, so a player who switches from mouse to pad
// sees the glyph change. The pad glyphs replace the text label, while the dash button's glow and
// hand appear for mouse and touch alike.
void DashPrompt::ShowGlyph() {
  const Device device = GetInput().ActiveDevice();
  dashButtonDesktop->SetActive(device == Device::kKeyboardAndMouse);
  dashButtonTouch->SetActive(device == Device::kTouch);
  dashButtonPS->SetActive(device == Device::kPad && kit::PadHasShapes());
  dashButtonXbox->SetActive(device == Device::kPad && !kit::PadHasShapes());
  dashLabel->SetActive(device != Device::kPad);
  PointAtDashButton(device != Device::kPad);
}

void DashPrompt::SlowTime() {
  if (IsBossFar()) {
    // Runs on unscaled time, as otherwise the slowing would stretch its own 0.1 seconds.
    Interpolate(TimeScale(), kCrawl, kSlowingSeconds,
                [](float scale) {
                  // If the flag returns to zero during the slowing, the remaining steps restore
                  // normal speed and do not slow the game further.
                  if (!AwaitsDash()) return SetTimeScale(1);
                  if (Plane().IsFlying()) SetTimeScale(scale);
                })
        .Play(*this)
        .Unscaled();
  } else if (Plane().IsFlying() && Plane().stats.health > 0) {
    SetTimeScale(kCrawl);
  }
}

void DashPrompt::Update() {
  if (!IsShown()) return;
  // Releasing the right mouse button closes the prompt only in mission 2; elsewhere the flag or
  // the end of the flight decides.
  const bool clickedAway = GetInput().WasReleased(Key::kMouseRight) && Save().currentMission == kDashLessonMission;
  if (clickedAway || !AwaitsDash() || !Plane().IsFlying()) return Hide();
  ShowGlyph();
  Place();
}

void DashPrompt::Place() {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const float height = camera->WorldToViewport(Plane().Position()).y;
  // A low plane sends the prompt to the top and a high one to the bottom. Between 0.45 and 0.55 it
  // stays where it is, so a plane hovering near the middle does not make it jump back and forth.
  if (height < kPlaneLow) isAtTop = true;
  if (height > kPlaneHigh) isAtTop = false;
  const Vec2 anchorPoint = isAtTop ? anchor::kTop : anchor::kBottom;
  // The anchors and the offset must change together: -170 is meant from the top edge and 190 from
  // the bottom.
  object.SetAnchors(anchorPoint, anchorPoint);
  object.SetLocalPosition(isAtTop ? kAboveMiddle : kBelowMiddle);
}

}  // namespace ww
