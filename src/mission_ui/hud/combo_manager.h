#pragma once

#include "engine/engine.h"

namespace ww {

/// Counts orbs collected in quick succession. A timer drains between them and takes one off when it runs dry.
class ComboManager : public Component {
 public:
  explicit ComboManager(Image& timer) : timer(timer) {}

  void Init();
  /// One more orb. The tenth resets the count and starts a pause in which orbs are not counted.
  void AddKill();
  void EndKillCombo();

  int killComboCounter = 0;

 private:
  void Update() override;
  void ReportToMission() const;

  Image& timer;
  bool schedulerUpdate = false;
  bool allowIncrease = true;
};

}  // namespace ww
