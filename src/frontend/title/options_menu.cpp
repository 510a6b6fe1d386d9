/*
 * Shows a list of settings over the title and flies it in and out. Create builds the rows once and
 * keeps them with their resting heights; InitOptionsMenu hides the start menu and brings them in,
 * and Leave sends them away and gives the start menu back. The movements run under the one flight
 * id, so that opening or leaving can stop whatever is still under way.
 */
#include "frontend/title/options_menu.h"

#include "core/audio_manager.h"
#include "core/data/game_data.h"
#include "core/events.h"
#include "core/observer.h"
#include "frontend/common/menu_support.h"
#include "frontend/common/pop_up.h"
#include "frontend/settings/settings.h"
#include "mission_ui/widgets/kit.h"

namespace ww {
namespace {

constexpr float kAnimationTime = 1;
constexpr float kFlyOutSeconds = kAnimationTime / 1.5f;
constexpr float kRowDelay = 0.03f;
constexpr Vec2 kFlyOut{0, 5500};
constexpr float kDepthAtEntry = 800;

const std::string& StateText(const settings::Switch& setting) {
  return MenuText("Mainmenu", setting.IsOn() ? "on" : "off");
}

}  // namespace

OptionsMenu& OptionsMenu::Create(ObjectRef canvas, Skeleton& menuAnimation, Object& startMenu) {
  Assembly assembly;
  Box root = Overlay("OptionsMenu", kPanelOrder).In(canvas).With<OptionsMenu>();
  OptionsMenu& menu = root.Get<OptionsMenu>();
  menu.menuAnimation = &menuAnimation;
  menu.startMenu = &startMenu;
  root.Children({
      kit::Dimmer(0.5f),
      Box("List").At({0, 245}).Scale(0.9f).As(menu.list).Children(
          {kit::Heading(MenuText("Mainmenu", "options")).As(menu.optionsHeading)}),
  });
  menu.popUp = &PopUp::Create(canvas);

  // Rows hang from list, so the tree above has to exist first. Back must stay the last row added,
  // because exitIndex is taken from the end of the list.
  menu.AddRow(
      "music", -100, [&menu] { menu.ToggleMusic(); }, &menu.musicButtonStateLabel);
  menu.AddRow(
      "sound", -150, [&menu] { menu.ToggleSound(); }, &menu.soundButtonStateLabel);
  // The step is taken before the value is used, so the five controls land at -250 to -450, between
  // sound at -150 and reset at -500. They get no action.
  float y = -200;
  for (std::string_view control : {"up", "down", "left", "right", "special"}) menu.AddRow(control, y -= 50);
  menu.AddRow("reset", -500, [&menu] { settings::AskToResetProgress(*menu.popUp); });
  menu.AddRow("back", -550, [&menu] { menu.Leave(); });
  return menu;
}

void OptionsMenu::AddRow(std::string_view textKey, float y, Callback action, Label** stateLabel) {
  Box row = Named(textKey, kit::MenuRow({}, {400, 44})).In(list);
  auto& button = row.Get<MainMenuButton>();
  button.InitVariables(MenuText("Mainmenu", textKey), std::move(action));
  // Only a row given a place for a state label gets one. The pointer is filled in here, and
  // ShowStates writes through it later.
  if (stateLabel) {
    row.Children({kit::Text("", theme::Display(22), {70, 36}).At(anchor::kRight, {-50, 0}).As(*stateLabel)});
    button.childLabel = *stateLabel;
    button.SetChildColorEnabled(true);
  }
  rows.push_back({&button, y});
}

void OptionsMenu::InitOptionsMenu() {
  flight.Kill();
  SetActive(true);
  startMenu->SetActive(false);
  SetEnable(false);
  SetEnable(true);
  menuAnimation->Play("MenuToOptions");

  // Positions are set outright, which also undoes the 5500 units by which Leave moved each item.
  // The music row, for example, starts at -900 and rises to -100.
  const auto flyIn = [this](Object& item, float y) {
    item.SetLocalY(y - kDepthAtEntry);
    MoveLocalYTo(item, y, kAnimationTime).Ease(kOutExpo).Play(flight);
  };
  flyIn(*optionsHeading, 0);
  buttonsList.clear();
  for (const Row& row : rows) {
    buttonsList.push_back(row.button);
    flyIn(row.button->object, row.y);
  }
  ShowStates();
  PlayMenuSound("whoosh2");
  exitIndex = static_cast<int>(buttonsList.size()) - 1;
  selectedPosition = 0;
  Init();
  UpdateSelected();
}

void OptionsMenu::ShowStates() {
  musicButtonStateLabel->SetText(StateText(settings::kMusic));
  soundButtonStateLabel->SetText(StateText(settings::kSound));
}

void OptionsMenu::ToggleMusic() {
  // The switch changes before the track is requested, and the label is read back from it
  // afterwards.
  settings::SetMusic(!settings::kMusic.IsOn());
  PlayMusicIfAllowed(Track::gamePlayMusic, 0.5f);
  ShowStates();
}

void OptionsMenu::ToggleSound() {
  settings::SetSound(!settings::kSound.IsOn());
  ShowStates();
}

void OptionsMenu::Leave() {
  SetEnable(false);
  flight.Kill();
  MoveLocalBy(optionsHeading, kFlyOut, kFlyOutSeconds).Ease(kInExpo).Play(flight);
  float delay = 0;
  for (const Row& row : rows) {
    // Each row starts 0.03 s after the one before. The ninth waits 0.27 s and flies for about 0.67
    // s, so it has finished before the list is switched off at 1.3 s.
    Sequence(flight).Wait(delay += kRowDelay).Then(MoveLocalBy(row.button, kFlyOut, kFlyOutSeconds).Ease(kInExpo));
  }
  Sequence(flight)
      .Wait(0.5f)
      .Call([this] {
        Observer::DispatchCustomEvent(events::kBackFromOptions);
        menuAnimation->PlayThenLoop("OptionsToMenu", "idle");
        PlayMenuSound("whoosh2");
      })
      .Wait(0.8f)
      .Call([this] {
        SetActive(false);
        startMenu->SetActive(true);
      });
  selectedPosition = 0;
}

}  // namespace ww
