#pragma once

#include <string_view>

#include "core/data/store_keys.h"
#include "core/globals.h"

namespace ww {

class PopUp;

namespace settings {

/// A stored on-or-off setting, and the game-wide switch that follows it, if any.
struct Switch {
  std::string_view key;
  bool isOnByDefault;
  bool Globals::*mirror = nullptr;

  bool IsOn() const;
  void Set(bool on) const;
  /// Copies the stored state into the game-wide switch.
  void Apply() const;
};

inline constexpr Switch kFirstLaunch{keys::kFirstLaunch, true};
inline constexpr Switch kFirstTimeOnUpdate{keys::kFirstTimeOnUpdate, true};
inline constexpr Switch kMusic{keys::kMusicState, true, &Globals::AllowBgMusic};
inline constexpr Switch kSound{keys::kSoundState, true, &Globals::AllowMusic};
inline constexpr Switch kAimAssist{keys::kIsAssistMode, true, &Globals::isAssistMode};
inline constexpr Switch kScreenShake{keys::kScreenShakeEnabled, false, &Globals::screenShakeEnabled};
inline constexpr Switch kFixedSticks{keys::kFixDpadsPosition, false, &Globals::fixDpadsPosition};
inline constexpr Switch kNotifications{keys::kNotificationsEnabled, false};

// These also mute or unmute.
void SetMusic(bool on);
void SetSound(bool on);

/// Asks; a yes deletes all progress and settings and starts the game anew.
void AskToResetProgress(PopUp& popUp);

}  // namespace settings

}  // namespace ww
