/*
 * Builds the page's rows when it starts: two switches, followed by rows with a plain button. The
 * switches go through MakeToggle and act at once; the others go through AddActionRow, whose
 * buttons check isEnabled at each press. The pop-ups are made once, in Create, and the rows merely
 * open them.
 */
#include "frontend/settings/settings_general_menu.h"

#include "core/audio_manager.h"
#include "core/data/game_data.h"
#include "frontend/common/menu_support.h"
#include "frontend/common/pop_up.h"
#include "frontend/settings/languages_menu.h"
#include "frontend/settings/settings.h"
#include "frontend/settings/video_menu.h"
#include "mission_ui/widgets/kit.h"

namespace ww {
namespace {

constexpr Vec2 kRowSize{600, 62};
constexpr float kFirstRowY = 144;
constexpr float kRowPitch = 72;
constexpr float kOpenVolume = 0.15f;
constexpr Color kDimmed = Color::Bytes(160, 160, 160);

}  // namespace

SettingsGeneralMenu& SettingsGeneralMenu::Create(ObjectRef parent, ObjectRef canvas) {
  Assembly assembly;
  auto& menu = Box("General").In(parent).Group().With<SettingsGeneralMenu>().Get<SettingsGeneralMenu>();
  menu.popUp = &PopUp::Create(canvas);
  menu.videoPopUp = &VideoMenu::Create(canvas);
  menu.languagePopUp = &LanguagesMenu::Create(canvas);
  return menu;
}

void SettingsGeneralMenu::Init() {
  Assembly assembly;
  CustomButton& musicButton = AddNextRow("Music", MenuText("Mainmenu", "music"), "kit/music");
  // The setting is changed before the track is asked for, so the request meets the new state.
  MakeToggle(musicButton, settings::kMusic.IsOn(), [](bool on) {
    settings::SetMusic(on);
    PlayMusicIfAllowed(Track::mainMenuMusic, kMusicVolume);
  });
  CustomButton& soundButton = AddNextRow("Sound", MenuText("Mainmenu", "sound"), "kit/sound");
  MakeToggle(soundButton, settings::kSound.IsOn(), [](bool on) {
    // The menu's music goes on under silenced effects.
    if (!on) PlayMusicIfAllowed(Track::mainMenuMusic, kMusicVolume);
    // Here the setting comes last: the music is asked for while AllowMusic still has its old
    // value.
    settings::SetSound(on);
  });

  CustomButton& resetButton =
      AddActionRow("Reset", "resetProgress", "kit/retry", "reset", [this] { settings::AskToResetProgress(*popUp); });
  resetButton.SetButtonColor(theme::kYellow);
  CustomButton& videosButton = AddActionRow("Videos", "videos", "kit/film", "watch", [this] { videoPopUp->Init(); });
  CustomButton& languageButton =
      AddActionRow("Language", "language", "kit/globe", "choose", [this] { languagePopUp->Init(); });
  // There is nowhere for it to lead, so its row is hidden.
  CustomButton& supportButton =
      AddActionRow("Support", "support", "kit/info", "open", [] { PlayMenuSound("popUp", kOpenVolume); });
  // The parent is the row's panel, so the label and icon go with the button.
  supportButton.object.Parent()->SetActive(false);

  // Listed from top to bottom, as the rows lie on the page. The hidden support button is in the
  // list too.
  generalMenuButtonsList.Assign(
      {&musicButton, &soundButton, &resetButton, &videosButton, &languageButton, &supportButton});
  Log("count: {}", generalMenuButtonsList.Count());
}

CustomButton& SettingsGeneralMenu::AddNextRow(std::string_view name, std::string_view text, Picture icon) {
  // Each earlier row is one child: the first row lies at 144, the third at 144 - 2 * 72 = 0. Any
  // other child of the page would push the later rows down.
  const float y = kFirstRowY - kRowPitch * static_cast<float>(object.ChildCount());
  return AddRow(name, text, icon, {0, y}, kRowSize).button;
}

CustomButton& SettingsGeneralMenu::AddActionRow(std::string_view name, std::string_view textKey, Picture icon,
                                                std::string_view captionKey, Callback action) {
  CustomButton& button = AddNextRow(name, MenuText("SettingsMenuMobile", textKey), icon);
  button.defaultLabel->SetText(MenuText("SettingsMenuMobile", captionKey));
  // isEnabled is read at the press, so SetEnabledNode also governs buttons built before it was
  // called.
  button.defaultAction = [this, action = std::move(action)] {
    if (isEnabled) action();
  };
  return button;
}

void SettingsGeneralMenu::SetEnabledNode(bool enable) {
  isEnabled = enable;
  // The tint covers the whole page, its working switches included.
  object.Get<CanvasGroup>()->color = enable ? kWhite : kDimmed;
}

}  // namespace ww
