#pragma once

#include "frontend/map/mission_panel.h"

namespace ww {

/// The older mission panel, which slides in from the right and costs no heart. The map does not use it.
class SideMenuController : public MissionPanel {
 public:
  /// Closed.
  static SideMenuController& Create(ObjectRef canvas);

  void ShowMissionInfo() override;
  void CloseButtonCall() override;
  void OnPlayButtonCall() override;
  bool IsOpen() const override;

 private:
  void SlideTo(float x);
};

}  // namespace ww
