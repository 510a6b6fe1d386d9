#pragma once

#include <string_view>

#include "mission_ui/ending/unlock_card.h"

namespace ww {

class PList;

/// The card for one entry of a mission's table "Unlock". It raises "UnlockComplete" when it has been dismissed.
class UnlockItem : public UnlockCard {
 public:
  static UnlockItem& Create(ObjectRef parent);
  void Show(std::string_view type, const PList& table);

 private:
  void ProceedUnlock(std::string_view type, const PList& entry);
  void ExitCallback() override;
};

/// Shows what the first win of a mission unlocks, one card after another. It is active only meanwhile.
class UnlockManager : public Component {
 public:
  static UnlockManager& Create(ObjectRef parent);

  /// Does nothing when the current mission unlocks nothing, or was won before.
  void Show();

 private:
  void Init();
  void UnlockItemNow();

  Image* blackOverlay = nullptr;
  const PList* MainMap = nullptr;
  int currentItem = 0;
  TweenId tweenId;
};

}  // namespace ww
