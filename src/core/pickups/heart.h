#pragma once

#include "core/pickups/pickup.h"

namespace ww {

/// The heart that a survival kill sometimes drops. It waits until it is collected.
class Heart : public Pickup {
 public:
  static Heart& Create();

  void CreateWithLocation(Vec2 position);
  void Collected();
  void RemoveHeart();

 private:
  Skeleton* heart = nullptr;
  Skeleton* rays = nullptr;
  Skeleton* collectEffect = nullptr;
};

}  // namespace ww
