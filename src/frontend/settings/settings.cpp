/*
 * Keeps on-or-off settings in the saved store, copies them to the globals that mirror them, and
 * wipes the store once the player confirms a reset.
 */
#include "frontend/settings/settings.h"

#include "core/audio_manager.h"
#include "core/data/game_data.h"
#include "frontend/common/pop_up.h"

namespace ww {

namespace settings {
namespace {

void ResetProgress() {
  globals.canRegenerateHealth = true;
  globals.introComplete = false;
  globals.skipFTUX = false;
  globals.ftuxSidekicksSpawned = false;
  globals.specialAbilityTutorialExecuted = false;
  globals.specialAbilityUsedInTutorial = false;
  globals.tutorialOrbsDropState = false;
  globals.canActivateSpecialOnControllerTutorial = false;
  globals.startScreen = MainScreenType::Shop;

  // Sound is on in a new game, and a muted channel would otherwise stay so under a switch that reads "on".
  SetMusic(true);
  SetSound(true);
  Saved().DeleteAll();
  // Stored after DeleteAll, which would erase it. The two sound switches set above are erased from
  // the store, but their globals and the audio state remain.
  kFirstLaunch.Set(true);
  Save().ReadData();
  Save().SaveData();
  Save().UpdateXpRequired();
  LoadScene(kSplashScene);
}

}  // namespace

// A key never stored reads as its default, and a stored value other than 1 as off.
bool Switch::IsOn() const { return Saved().GetInt(key, isOnByDefault ? 1 : 0) == 1; }

void Switch::Set(bool on) const {
  Saved().SetInt(key, on ? 1 : 0);
  Apply();
}

void Switch::Apply() const {
  // Switches without a mirror, such as kNotifications, live in the store alone.
  if (mirror) globals.*mirror = IsOn();
}

void SetMusic(bool on) {
  kMusic.Set(on);
  Audio().SetMusicActive(!on);
}

void SetSound(bool on) {
  kSound.Set(on);
  Audio().SetSoundEffectsActive(!on);
}

void AskToResetProgress(PopUp& popUp) {
  popUp.CreateAsConfirmDialogue(MenuText("Mainmenu", "back"),
                                " ALL PROGRESS WILL BE LOST,\n ARE YOU SURE YOU WANT TO RESET?", ResetProgress);
}

}  // namespace settings

}  // namespace ww
