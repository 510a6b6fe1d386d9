#pragma once

#include "frontend/settings/settings_tab.h"

namespace ww {

class LanguagesMenu;
class PopUp;
class VideoMenu;

/// The settings' first page: music, sound, the story clips, the language and the reset.
class SettingsGeneralMenu : public SettingsTab {
 public:
  /// Its pop-ups go on `canvas`.
  static SettingsGeneralMenu& Create(ObjectRef parent, ObjectRef canvas);

  /// Off: dimmed, and only the switches work.
  void SetEnabledNode(bool enable);
  bool GetEnabledNode() const { return isEnabled; }

 private:
  void Start() override { Init(); }
  void Init();
  CustomButton& AddNextRow(std::string_view name, std::string_view text, Picture icon);
  CustomButton& AddActionRow(std::string_view name, std::string_view textKey, Picture icon, std::string_view captionKey,
                             Callback action);

  PopUp* popUp = nullptr;
  VideoMenu* videoPopUp = nullptr;
  LanguagesMenu* languagePopUp = nullptr;
  bool isEnabled = true;
};

}  // namespace ww
