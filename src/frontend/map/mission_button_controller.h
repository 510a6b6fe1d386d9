#pragma once

#include <array>

#include "frontend/map/map_hotspot.h"

namespace ww {

/// One mission's flag on the map: a base that is always seen, the flag once the mission is open, and its stars.
class MissionButtonController : public MapHotspot {
 public:
  /// Open, and named by its number.
  static MissionButtonController& Create(ObjectRef parent, int missionNumber, bool isBoss);

  void SetMissionStars();
  /// With `disableSelf` it is deactivated afterwards.
  void FadeMissionButton(float endVal, float duration, bool disableSelf);
  /// Shows that keys or a pad have chosen it.
  void SetHighlighted(bool highlighted);
  bool IsOnSecondIsland() const;
  bool IsInView() const { return base->IsInView(); }

  void OnMouseEnter() override;
  void OnMouseExit() override;
  void OnMouseUp() override;

  int missionNumber = 0;
  bool isBoss = false;
  Object* flagObj = nullptr;
  Skeleton* skeletonAnimation = nullptr;
  /// The tap.
  Callback buttonListener;

 private:
  float RestScale() const;
  void AnimateNewStar(int index);

  Sprite* base = nullptr;
  std::array<Sprite*, 3> stars{};
  TweenId fade;
};

}  // namespace ww
