#pragma once

#include "core/enums.h"
#include "engine/engine.h"
#include "player/weapons/proton_orbit.h"

namespace ww {

class FlameJet;
class PlayerController;

/// The rear gun, which fires by itself once a second, and the special ability that its volleys charge.
class SecondaryWeapon : public Component {
 public:
  static constexpr float kFullCharge = 100;

  explicit SecondaryWeapon(PlayerController& player);

  /// The gun that the plane takes off with: the one chosen in the shop, or the proton cannon on the first flight.
  static RearGunType ChosenGun();
  /// Whether that gun is owned, so that the plane has a special.
  static bool HasRearGun();

  /// Starts the volleys anew, or stops them.
  void SetShootMode(bool val);
  /// One volley, which adds to the charge.
  void InitRearWeapons();
  /// Does nothing until the charge is full.
  void ActivateSpecialAbility();
  /// Looses the missile swarm, whatever the gun and its charge.
  void ForceActivateWingsSpecial();
  void RemoveAttachments();
  bool IsEquipped() const { return equipped; }

  RearGunType gunType = RearGunType::FlameThrower;
  /// The special's charge.
  float rearGunTimerVal = 0;

 private:
  void Start() override;
  void Update() override;

  void ReadDesignData();
  float Damage() const;
  void SetCharge(float charge);
  // Each is false when the bullet pool ran dry.
  bool ShootFlame();
  bool ShootProton();
  bool ShootBackfire();
  /// Names the rigs of this gun's special while the mission loads.
  void ForeseeSpecial() const;
  /// Gives the seconds for which the special counts as running, as do the next three.
  float StartSpecial();
  float StartProtonBurst();
  float StartBackfireStorm();
  float StartWingSwarm(int missiles, float homingDelay);
  void BackfireStormStep();
  void LaunchWingMissile(float homingDelay);
  void ShowFlash(float scale);

  PlayerController& player;
  int gunLevel = 1;
  float bulletDamageFromPlist = 0;
  float bulletMultiplierFromPlist = 0;
  float rearGunCDFromPlist = 0;
  int backFireLoopCount = 0;
  bool equipped = false;
  bool specialAbilityActive = false;

  ProtonOrbit orbit;
  FlameJet* flameJet = nullptr;
  Skeleton* backfireAnim = nullptr;
  TweenId volleyTimer;
};

}  // namespace ww
