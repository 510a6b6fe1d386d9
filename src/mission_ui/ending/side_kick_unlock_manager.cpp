/*
 * Checks whether the current mission's sidekick is new to the save record and, if so, announces it
 * on the inherited card. RecordUnlock updates the save and raises isNews; Show consumes that flag
 * and starts the card. On dismissal, ExitCallback either leaves for the shop or fades out and
 * raises onClosed.
 */
#include "mission_ui/ending/side_kick_unlock_manager.h"

#include "core/audio_manager.h"
#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "core/mission/mission_manager.h"
#include "engine/render/foresight.h"
#include "mission_ui/mission_rules.h"
#include "mission_ui/widgets/kit.h"

namespace ww {

SideKickUnlockManager& SideKickUnlockManager::Create(ObjectRef parent) {
  Assembly assembly;
  Box box = kit::Dimmer(0).In(parent).With<SideKickUnlockManager>().Hidden();
  SideKickUnlockManager& popUp = box.Get<SideKickUnlockManager>();
  box.As(popUp.blackOverlay);
  popUp.Build();
  // Must follow Build, which creates the description in a smaller prose style.
  popUp.description->SetStyle(theme::Display(44, theme::kBrass));
  return popUp;
}

void SideKickUnlockManager::Foresee() {
  if (Save().sideKickUnlocked >= Mission().isUnlockSideKick) return;
  ForeseeRig(Design().GetShop()[keys::kCategory5][Numbered("Gun", Mission().isUnlockSideKick)].Text("ImagePath"));
}

void SideKickUnlockManager::RecordUnlock() {
  // The record holds the highest number so far: with 2 saved, a mission offering 2 or 0 changes
  // nothing, while 3 is stored and announced.
  if (Save().sideKickUnlocked >= Mission().isUnlockSideKick) return;
  sideKickToUnlock = Save().sideKickUnlocked = Mission().isUnlockSideKick;
  isNews = true;
}

void SideKickUnlockManager::Show() {
  RecordUnlock();
  // Clearing the flag here keeps a second Show from repeating the news. An earlier RecordUnlock
  // still counts, since the repeated call returns without touching the flag.
  if (!std::exchange(isNews, false)) return;

  const std::string entry = Numbered("Gun", sideKickToUnlock);
  heading->SetText(MenuText("UnlockScene", "sideKickUnlockedTitle"));
  description->SetText(Design().GetTextData("ShopData")[keys::kCategory5][entry].Text("Label"));
  Init(Design().GetShop()[keys::kCategory5][entry].Text("ImagePath"), kRevealSeconds);
  PlaySound(AudioType::Menu, "sidekickUnlock");
  if (Save().currentMission != kIslandRisesMission) FadeTo(blackOverlay, 1, kFadeSeconds).Play(tweenId);
}

void SideKickUnlockManager::ExitCallback() {
  // This way out does not raise onClosed.
  if (sideKickToUnlock == 1) return LeaveMission(kShopScene);
  FadeTo(blackOverlay, 0, kFadeSeconds).Play(tweenId);
  FadeOut([this] { onClosed.Raise(); });
}

}  // namespace ww
