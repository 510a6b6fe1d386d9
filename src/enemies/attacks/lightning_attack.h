#pragma once

#include "engine/engine.h"

namespace ww {

/// A strike through the whole height of the sky, somewhere near the plane: a warning strip, then the bolt.
class LightningAttack : public Component {
 public:
  /// It stays where it strikes, however its parent moves.
  static LightningAttack& Create(ObjectRef parent);

  /// Starts a strike, in place of one that is under way.
  void PlayLightningAnim();

  /// What the strip has brightened to when the bolt falls.
  Color lightningColor = kWhite;
  /// Seconds of warning.
  float attackDelay = 2;

 private:
  void Update() override;
  void LateUpdate() override;

  Skeleton* lightning = nullptr;
  Sprite* alert = nullptr;
  TweenId strikeId;
  float mainPosX = 0;
};

}  // namespace ww
