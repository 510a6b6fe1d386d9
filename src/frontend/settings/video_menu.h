#pragma once

#include "frontend/settings/settings_pop_up.h"

namespace ww {

/// Offers the story clips again. The last is locked until the first mission of Atlantis is won.
class VideoMenu : public SettingsPopUp {
 public:
  static VideoMenu& Create(ObjectRef canvas);

  /// A listener for a clip that is played inside this window: its events hide the player and show the transitions.
  void HandleAnimEvent(const SkeletonEvent& event) const;

  // Whoever plays such a clip supplies these.
  Handle<Object> videoPlayer;
  Handle<Object> electricTransition;
  Handle<Object> explosionTransition;
};

}  // namespace ww
