/*
 * Applies the stored control settings and leaves at once for the intro or the title, depending on
 * whether this is the first launch.
 */
#include "frontend/title/splash_manager.h"

#include "core/data/game_data.h"
#include "frontend/settings/settings.h"

namespace ww {

SplashManager& SplashManager::Create() { return NewObject("SplashManager").Add<SplashManager>(); }

void SplashManager::Start() {
  // A new player starts with aim assist on, so it is set before Apply puts it to use.
  if (settings::kFirstLaunch.IsOn()) settings::kAimAssist.Set(true);
  settings::kAimAssist.Apply();
  settings::kFixedSticks.Apply();
  currentState = SplashState::KESTRIM;
  EndOfSplash();
}

void SplashManager::EndOfSplash() {
  if (currentState != SplashState::KESTRIM) return;
  if (settings::kFirstLaunch.IsOn()) {
    LoadFTUX();
    currentState = SplashState::FTUX;
  } else {
    currentState = SplashState::END;
    LoadScene(kTitleScene);
  }
}

void SplashManager::LoadFTUX() {
  if (didEnd) return;
  didEnd = true;
  // The mission is saved before the scene changes, so that what follows finds the first flight as
  // the current one.
  Save().currentMission = kFirstFlightMission;
  Save().SaveData();
  LoadScene(kVideoScene);
}

}  // namespace ww
