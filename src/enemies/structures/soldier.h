#pragma once

#include "engine/engine.h"

namespace ww {

/// A gunman on a base's wall, who cannot be hit. He fires blindly into the sky until he is told to run.
class Soldier : public Component {
 public:
  /// Hidden until `Init`. Those left of the base's middle face left.
  static Soldier& Create(ObjectRef base, Vec2 localPosition, int sortingOrder);

  void Init();
  void RunAbout();

 private:
  void Shoot();

  Skeleton* enemySprite = nullptr;
};

}  // namespace ww
