#pragma once

#include <optional>

#include "bosses/boss.h"
#include "enemies/wave_structure.h"

namespace ww {

/// A spiked plane that chases the player with its side guns, and puffs itself up for a charge shot every five seconds.
/// A newcomer's first charge shots are the lesson in dashing.
class Spikey : public Boss {
 public:
  static Spikey& Create();

  void Destroy() override;

  bool allowRotation = true;
  /// If given, it steers by that place in a formation instead of by the plane.
  std::optional<WaveStructure> _info;

 private:
  void SetUp() override;
  void Tick() override;

  void SetUpdateVariables();
  void HandleRotation();
  void HandleShooting();
  void HandleMovement();
  float Course() const { return enemySprite->object.Rotation(); }

  void ShootSideGun(bool left);
  void ChargeShot();
  void HandleBossChargeShot();
  void DisableChargeShot() { _charge = false; }
  static void TeachDash();

  Skeleton* flame = nullptr;
  Skeleton* turret = nullptr;
  Object* chargeAnimationObject = nullptr;
  Object* bulletFlash = nullptr;
  bool allowShooting = false;
  /// From the start of a charge until a second after its volley.
  bool _charge = false;
};

}  // namespace ww
