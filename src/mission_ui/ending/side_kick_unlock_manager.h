#pragma once

#include "mission_ui/ending/unlock_card.h"

namespace ww {

/// Announces the sidekick that a mission has unlocked. The very first one leads on to the shop.
class SideKickUnlockManager : public UnlockCard {
 public:
  static SideKickUnlockManager& Create(ObjectRef parent);
  /// Names the rig of the sidekick that the mission unlocks while it loads (`ForeseeRig`).
  static void Foresee();

  /// Enters the current mission's sidekick in the save record. If it is new there, the next `Show` announces it.
  void RecordUnlock();
  /// Does nothing unless the current mission's sidekick is a new one.
  void Show();

  /// When it has closed without leaving the scene.
  Signal<> onClosed;

 private:
  void ExitCallback() override;

  Image* blackOverlay = nullptr;
  int sideKickToUnlock = 0;
  bool isNews = false;
};

}  // namespace ww
