#pragma once

#include "engine/engine.h"

namespace ww {

/// The crate that sinks from the sky near the plane. Flying into it starts a power-up of `PlayerPowerUp`.
class Powerup : public Component {
 public:
  /// It places itself before its first frame.
  static Powerup& Create(ObjectRef parent = nullptr);

 private:
  void Start() override { Init(); }

  void Init();
  void KeepWithinWalls();
  void PowerupUpdate();
  void Collected();
  void EndPowerUp() { object.Destroy(); }

  Skeleton* powerUpSkeleton = nullptr;
  Skeleton* effectSkeleton = nullptr;
  Collider* boundsCollider = nullptr;
  TweenId tweenID;
};

}  // namespace ww
