#pragma once

#include "core/enums.h"
#include "engine/engine.h"

namespace ww {

class LaserBeam;
class LaserStartGlow;
class MuzzleFlashes;
class PlayerController;

/// The front gun. While fire is held it shoots volleys, or keeps up a beam, and pays for them with gun energy.
class Weapon : public Component {
 public:
  explicit Weapon(PlayerController& player);

  /// The fire control went down or up. A press is refused while the controls are locked or time stands still.
  void SetShootMode(bool val);
  void RemoveAttachments();

  FrontGunType gunType = FrontGunType::MachineGun;
  bool isShooting = false;

 private:
  void Start() override;

  void ReadDesignData();
  void InitLaser();
  Routine ShootRoutine();
  void Shoot();
  void ShootMachineGun();
  void ShootMultiCanon();
  void ShootPlasma();
  void ShootRocket();
  float Damage() const;
  Vec2 Muzzle(std::string_view bone) const;
  Routine ActivateLaser();
  void UpdateLaser();
  void StopLaser();

  PlayerController& player;
  int gunLevel = 1;
  int bulletDamageFromPlist = 5;
  float bulletMultiplierFromPlist = 0.5f;
  float energyCostFromPlist = 1;
  bool isLaserOn = false;

  Skeleton* muzzleEffect = nullptr;
  MuzzleFlashes* bulletFlash = nullptr;
  LaserBeam* beam = nullptr;
  Skeleton* laserStartSkeleton = nullptr;
  LaserStartGlow* laserStartGlow = nullptr;
  Particles* laserStartParticle = nullptr;
  TweenId fireRoutine;
};

}  // namespace ww
