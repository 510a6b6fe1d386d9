#pragma once

#include "engine/engine.h"

namespace ww {

/// A spinning blade, 2 units across, of which a boss keeps a few. The boss decides what its touch costs.
class Blade : public Component {
 public:
  /// Hidden and free. Another rig must have the animation "idle".
  static Blade& Create(ObjectRef parent, std::string_view rig = "enemy_blade");

  /// Takes it into use and flies it that far along the heading, slowing down; then it is free again.
  void Launch(Vec2 from, float heading, float range, float seconds);
  bool Touches(Vec2 point) const { return isInUse && boundingBox->Bounds().Contains(point); }

  bool isInUse = false;
  Skeleton* skeletonAnimation = nullptr;
  BoxCollider* boundingBox = nullptr;

 private:
  TweenId tweenId;
};

}  // namespace ww
