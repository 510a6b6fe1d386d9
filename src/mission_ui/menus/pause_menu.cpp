/*
 * Shows the pause menu over a frozen game and routes pointer, key and pad input to its buttons.
 * `Show` stops time and pops the panel up; resuming plays that backwards and only then lets time
 * run. Retry and the ways to the map and the shop leave the scene instead. Navigation works on a
 * position in `buttonListMobile`, which the first `Show` fills, so nothing may be selected before
 * that.
 */
#include "mission_ui/menus/pause_menu.h"

#include "core/audio_manager.h"
#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "core/globals.h"
#include "mission_ui/mission_rules.h"
#include "mission_ui/widgets/kit.h"

namespace ww {
namespace {

constexpr float kPopSeconds = 0.1f;
constexpr float kDimmedAlpha = 0.75f;
constexpr Vec2 kWideButton{330, 56};

// Each press asks for the opposite state: `defaultAction` belongs to the on face and turns off,
// `offAction` turns on. The face itself changes when `turn` calls `SetIsOn`.
Box Switch(Picture icon, std::function<void(bool)> turn) {
  Box box = kit::PushButton({.text = MenuText("Mainmenu", "on"), .icon = icon, .size = {154, 52}});
  CustomButton& button = box.Get<CustomButton>();
  button.offLabel->SetText(MenuText("Mainmenu", "off"));
  button.defaultAction = [turn] { turn(false); };
  button.offAction = [turn] { turn(true); };
  return box;
}

void PlayMenuMusic() { Audio().PlayMusic(Track::mainMenuMusic, false, kMusicVolume); }

}  // namespace

PauseMenu& PauseMenu::Create(ObjectRef canvas) {
  Assembly assembly;
  Box box = Box("PauseMenu").In(canvas).Stretch().With<PauseMenu>().Hidden();
  PauseMenu& menu = box.Get<PauseMenu>();
  const auto resume = [&menu] { menu.ResumeButtonCallBack(); };
  const auto wide = [](std::string_view text, Picture icon, Color color, Callback action) {
    return kit::PushButton({text, icon, color, kWideButton, std::move(action)});
  };
  box.Children({
      kit::Dimmer(0).As(menu.bgFade),
      kit::Panel({440, 420})
          .At({0, -10})
          .Scale(0)
          .As(menu.pauseMenuMobile)
          .Children({
              kit::Heading(MenuText("PauseMenu", "title"), 300).At(anchor::kTop, {0, -4}),
              kit::IconButton("kit/cross", theme::kRed, resume, 48)
                  .At(anchor::kTopRight, {-14, -10})
                  .As(menu.closeButton),
              Switch("kit/music", [&menu](bool on) { menu.SwitchMusic(on); }).At({-88, 118}).As(menu.musicButton),
              Switch("kit/sound", [&menu](bool on) { menu.SwitchSound(on); }).At({88, 118}).As(menu.soundButton),
              Box("Divider").At({0, 67}).Size({330, 4}).Image("kit/divider"),
              wide(MenuText("PauseMenu", "resumeButton"), "kit/play", theme::kGreen, resume)
                  .At({0, 20})
                  .As(menu.resumeButtonMobile),
              wide(MenuText("PauseMenu", "retryButton"), "kit/retry", theme::kBlue,
                   [&menu] { menu.RetryButtonCallBack(); })
                  .At({0, -58})
                  .As(menu.retryButtonMobile),
              wide(MenuText("MapMenu", "headQuarters"), "kit/home", theme::kYellow,
                   [&menu] { menu.HqButtonCallBack(); })
                  .At({0, -136})
                  .As(menu.hqButtonMobile),
          }),
  });
  menu.pauseKey.OnPress("Pause", resume);
  return menu;
}

// Input follows the object's active state, so `SetActive` is all that the rest of the menu needs
// to take it over and give it back.
void PauseMenu::OnEnable() {
  inputActions.EnableExclusive();
  pauseKey.Enable();
}

void PauseMenu::OnDisable() {
  inputActions.Disable();
  pauseKey.Disable();
}

void PauseMenu::Show() {
  // The object stays active until the closing animation ends, so a call during that time does
  // nothing either.
  if (object.IsActiveSelf()) return;
  SetTimeScale(0);
  globals.resetControls = true;
  closing = false;
  if (buttonListMobile.empty()) ListButtons();
  SetActive(true);
  Select(resumeButtonMobile);
  // The time scale is 0 by now, so on scaled time the panel would stay at scale 0.
  Sequence(tweenId)
      .Then(ScaleTo(pauseMenuMobile, 1, kPopSeconds))
      .With(FadeTo(bgFade, kDimmedAlpha, kPopSeconds))
      .Unscaled();
}

void PauseMenu::ListButtons() {
  // A setting that was never saved counts as on.
  musicButton->SetIsOn(Saved().GetInt(keys::kMusicState, 1) == 1);
  soundButton->SetIsOn(Saved().GetInt(keys::kSoundState, 1) == 1);
  // The order here is the order of navigation, from the top of the panel to the bottom.
  buttonListMobile = {closeButton, musicButton, soundButton, resumeButtonMobile, retryButtonMobile, hqButtonMobile};
  // Retry also leaves the list, so that navigation can't land on a hidden button. The other two
  // close the gap: resume goes from 20 to -8, the lowest button from -136 to -100.
  if (!CanRetry()) {
    retryButtonMobile->SetActive(false);
    std::erase(buttonListMobile, retryButtonMobile);
    resumeButtonMobile->object.SetLocalY(-8);
    hqButtonMobile->object.SetLocalY(-100);
  }
  for (CustomButton* button : buttonListMobile) button->hoverAction = [this, button] { Select(button); };
}

// On touch the position is still kept but no button is highlighted. A button missing from the list
// gives a position just past the end, which `ButtonNear` brings back to the last one.
void PauseMenu::Select(const CustomButton* button) {
  selectedPosition = static_cast<int>(std::ranges::find(buttonListMobile, button) - buttonListMobile.begin());
  const bool shown = GetInput().ActiveDevice() != Device::kTouch;
  for (CustomButton* each : buttonListMobile) each->SetSelected(shown && each == button);
}

// Stops at the ends instead of wrapping: with six buttons, -1 gives the first and 6 gives the
// last. The list must not be empty.
CustomButton& PauseMenu::ButtonNear(int position) const {
  return *buttonListMobile[static_cast<size_t>(std::clamp(position, 0, static_cast<int>(buttonListMobile.size()) - 1))];
}

void PauseMenu::UpdateSelectedButton() {
  if (buttonListMobile.empty()) return;
  Select(&ButtonNear(selectedPosition));
  ButtonNear(selectedPosition).CallForAttention(0.1f);
}

void PauseMenu::OnNavigationButtonInput(Vec2 direction) {
  // `Select` overwrites the position, so the old one is kept to tell whether the step moved
  // anything. At either end it doesn't, and no click sounds.
  const int before = selectedPosition;
  Select(&ButtonNear(before + StepOf(direction)));
  if (selectedPosition != before) PlaySound(AudioType::Menu, "cursorClick");
}

void PauseMenu::OnSubmitButtonInput() {
  // While the panel shrinks its buttons still exist, so a late press is ignored here.
  if (!closing) ButtonNear(selectedPosition).Submit();
}

void PauseMenu::SwitchMusic(bool on) {
  musicButton->SetIsOn(on);
  globals.AllowBgMusic = on;
  Audio().SetMusicActive(!on);
  if (on) PlayMenuMusic();
  // Stored as 1 or 0, which `ListButtons` compares with 1.
  Saved().SetInt(keys::kMusicState, on);
  PlaySound(AudioType::Menu, "click");
}

void PauseMenu::SwitchSound(bool on) {
  soundButton->SetIsOn(on);
  globals.AllowMusic = on;
  Audio().SetSoundEffectsActive(!on);
  if (!on && globals.AllowBgMusic) PlayMenuMusic();
  Saved().SetInt(keys::kSoundState, on);
  PlaySound(AudioType::Menu, "click");
}

void PauseMenu::ResumeButtonCallBack() {
  // The close button, the resume button and the pause key all end up here; a second press during
  // the animation changes nothing. `Show` clears the flag.
  if (std::exchange(closing, true)) return;
  globals.resetControls = false;
  tweenId.Kill();
  // Runs on real time, as the game is still frozen. Time starts again only once the panel is gone,
  // so the plane doesn't fly on behind a closing menu.
  Sequence(tweenId)
      .Then(ScaleTo(pauseMenuMobile, 0, kPopSeconds))
      .With(FadeTo(bgFade, 0, kPopSeconds))
      .Unscaled()
      .Call([this] {
        if (globals.AllowBgMusic) Globals::SetPauseSounds(false);
        SetTimeScale(1);
        SetActive(false);
      });
}

void PauseMenu::RetryButtonCallBack() { LeaveMission(ActiveScene()); }

void PauseMenu::HqButtonCallBack() {
  // Set before leaving, so that it already holds when the map scene comes up.
  globals.backFromGamePlay = true;
  LeaveMission(kMapScene);
}

void PauseMenu::ShopButtonCallBack() { LeaveMission(kShopScene); }

}  // namespace ww
