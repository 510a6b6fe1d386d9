#pragma once

#include "engine/engine.h"

namespace ww {

class Laser;

/// A bolt of lightning, 30 units long, that ends on the plane and sparks there. An unseen `Laser` does the hurting.
/// Once on, it stays on until a sweep ends or its owner switches it off.
class ThunderAttack : public Component {
 public:
  /// Inactive until `Init`. Its parent must not be scaled or turned.
  static ThunderAttack& Create(ObjectRef parent);

  /// Activates it. A thin flicker marks the bolt's path for half a second, and then it strikes.
  void Init();
  void SetLaserPosition(Vec2 position);
  /// Degrees clockwise from +x, to which `_lightningNumber` adds its share: 90 points down.
  void SetLaserRotation(float angle);
  /// After half a second sweeps anticlockwise by `totalAngle`, jumps as far again, sweeps back and switches off.
  void RotateLightning(float time, float totalAngle);
  /// Also calls off a strike or a sweep that is under way.
  void SwitchOff();
  void DeactivateZapperEffect() { endEffect->SetActive(false); }
  Laser& GetLaser() const { return *laserObj; }

  /// Its place in a fan of bolts 45 degrees apart. Set it before the rotation.
  int _lightningNumber = 0;

 private:
  void LateUpdate() override;
  Tween Sweep(float from, float to, float seconds);

  Laser* laserObj = nullptr;
  Sprite* lightning = nullptr;
  Skeleton* endEffect = nullptr;
  TweenId schedulerId;
  bool warning = false;
};

}  // namespace ww
