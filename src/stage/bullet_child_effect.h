#pragma once

#include "engine/engine.h"

namespace ww {

/// A pooled effect that rides on a projectile, and frees itself when that is switched off. It is destroyed with a
/// projectile that is destroyed under it, so a pool keeps it in a `Handle`.
class BulletChildEffect : public Component {
 public:
  enum class Kind {
    kRearBullet,  ///< Flies along its -x.
    kTrail,
    kLightning,
    kFlame,
    kSonicBullet,
    kFireball,  ///< Carries a `Fireball`: `object.GetInChildren<Fireball>()`.
    kLightningBall,
    kElectricBall,
    kTinyBot,  ///< Flies along its +x.
    kPlasmaBullet,
    kMissile,            ///< Flies along its +x.
    kPlayerRocketTrail,  ///< Flies along its -x.
  };

  /// Free and inactive; `container` is where it returns to.
  static BulletChildEffect& Create(ObjectRef container, Kind kind);

  /// Marks it in use and shows it on the parent's origin.
  void SetChildOf(ObjectRef parent);
  /// Frees it at once; it leaves its parent a moment later.
  void RemoveEffect();
  /// Recolours its ribbon, if it has one, until it is removed.
  void SetTrailColor(Color color);

  bool isInUse = false;

 private:
  void OnDisable() override { RemoveEffect(); }
  void AttachTo(ObjectRef parent);

  Handle<Object> worldParent;
  TweenId returnTimer;
};

}  // namespace ww
