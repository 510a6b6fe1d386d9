#pragma once

#include "engine/engine.h"

namespace ww {

/// A pooled flash at the point where a shot is spent.
class BulletEffect : public Component {
 public:
  enum class Kind {
    // These hand themselves back when their animation ends.
    kPlayerSplash,
    kEnemySplash,
    kBlueBlast,
    // These wait for `RemoveEffect`.
    kBlast,  ///< Its taker plays "plasmaBlast" or "rocketBlast" on `skeleton`, and fades that.
    kFireballBlast,
    kFireballBlastBlue,
  };

  /// Free, inactive and parked.
  static BulletEffect& Create(ObjectRef parent, Kind kind);

  void EnableEffect(Vec2 position);
  /// Also kills `tweenId`, and restores scale and opacity.
  void RemoveEffect();

  Skeleton* skeleton = nullptr;
  /// For the timers and tweens of one use.
  TweenId tweenId;
  bool isInUse = false;
};

}  // namespace ww
