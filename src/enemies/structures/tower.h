#pragma once

#include "enemies/mission_target.h"

namespace ww {

/// The crash of any building, the enemy's or ours.
void PlayCollapseSound();

/// A tall building that a mission asks the player to bring down. Its rig has the hit shape "box".
class Tower : public MissionTarget {
 public:
  bool CheckCollision(Vec2 point) override;
  void Destroy() override;

 protected:
  /// For templates. Its health bar hangs above `height`.
  void BuildTower(std::string_view rig, float height);
  /// A fire that breaks out when the tower is badly damaged.
  void AddHiddenFlames(Vec2 localPosition, float scale);

  /// Where the explosion is shown with which that fire breaks out.
  virtual Vec2 FireBurstPoint() const { return flames->Position(); }
  /// What most towers have, given their health.
  static Attributes UsualStats(float health);
  /// Its removal wins a mission of that type. As a stage it is the mission's rules that listen.
  void WinsMission(MissionType type);

  Collider* towerCollider = nullptr;

 private:
  Skeleton* flames = nullptr;
  bool onFire = false;
};

}  // namespace ww
