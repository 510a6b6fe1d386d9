#pragma once

#include "engine/engine.h"

namespace ww {

class Enemy;

/// An escort that cannot be shot: it trails an enemy and keeps its two guns on the plane. The gameplay scene holds one,
/// hidden until it is given someone to follow.
class MinionSideKick : public Component {
 public:
  static MinionSideKick& Create();

  void SetFollowMode(Enemy& enemy);
  /// One bullet from each gun.
  void Shoot() const;

 private:
  void Start() override;
  void Update() override;
  void Aim();

  Skeleton* sideKickSprite = nullptr;
  Handle<Enemy> followObj;
  Bone gun1;
  Bone gun2;
};

}  // namespace ww
