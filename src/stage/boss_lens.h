#pragma once

#include "engine/engine.h"

namespace ww {

class Enemy;

/// Chooses the camera's field of view. The rig frames only the origins of boss and plane, from a limited distance, and
/// turns back to the plane when the boss dies. The lens opens as far as it must to show both whole, up to a limit.
class BossLens {
 public:
  /// Once a step, after the rig has moved. A close-up always has the normal lens.
  void Adjust(Camera& camera, Vec2 plane, bool isCloseUp);

 private:
  float WantedAngle(const Camera& camera, Vec2 plane) const;

  /// Kept when it leaves the enemy list, so that its death is seen too.
  Handle<Enemy> boss;
};

}  // namespace ww
