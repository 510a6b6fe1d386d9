#pragma once

#include "frontend/settings/settings_pop_up.h"

namespace ww {

/// Lists the game's languages, of which there is one.
class LanguagesMenu : public SettingsPopUp {
 public:
  static LanguagesMenu& Create(ObjectRef canvas);
};

}  // namespace ww
