#pragma once

#include "frontend/settings/settings_pop_up.h"

namespace ww {

/// Offers the story clips again. The last is locked until the first mission of Atlantis is won.
class VideoMenu : public SettingsPopUp {
 public:
  static VideoMenu& Create(ObjectRef canvas);
};

}  // namespace ww
