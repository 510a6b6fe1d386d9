#pragma once

#include <array>

#include "core/enums.h"
#include "core/mission/pool.h"
#include "engine/engine.h"
#include "player/weapons/proton_orbit.h"

namespace ww {

class BulletChildEffect;
class FlameJet;
class LaserBeam;
class MuzzleFlashes;

/// The shop's preview: the player's plane, flying on the spot and firing whatever is on show. It has bullets of its
/// own.
class PlayerShop : public Component {
 public:
  /// Where it writes about itself.
  struct Captions {
    Label* planeName = nullptr;
    Label* level = nullptr;
    Label* attack = nullptr;
    Label* health = nullptr;
    Label* energy = nullptr;
  };

  /// Hidden, with the stored equipment.
  static PlayerShop& Create(Vec2 position);

  // Equip an item.
  void SelectFrontGun(FrontGunType gun);
  void SelectRearGun(RearGunType gun);
  void SelectPlane(PlaneType plane);
  bool CheckEquippedItem(int tabNum, int itemNum) const;

  // Put an item on show, or the equipped one again.
  void SetFrontGun(FrontGunType gun);
  void SetRearGun(RearGunType gun, bool canUseIncinerator);
  void SetPlane(PlaneType plane);
  void ResetFrontGun() { SetFrontGun(selectedFrontGun); }
  void ResetRearGun();
  void ResetPlane() { SetPlane(selectedPlane); }

  // Read the level of the gun on show again.
  void UpdateFrontGunLevel();
  void UpdateRearGunLevel();
  void PlayUpgradeEffect();

  void StartShooting();
  void StopShooting();
  void StartLaser();
  void StopLaser();

  Captions captions;

 private:
  void Update() override;
  void OnDestroy() override;

  void AddEffects();
  Routine ShootRoutine();
  void InitRearWeapons();
  Bullet* TakeBullet(Picture picture, Vec2 position, float scale, int order);
  Vec2 BonePosition(std::string_view bone) const;
  void Recoil(std::string_view animation);
  void FireMachineGun();
  void FireMultiCanon();
  void FireRocket();
  void FirePlasma();
  void FireBackfire();
  void AddProton();
  void RemoveProtons();

  Skeleton* skeletonAnimation = nullptr;
  Skeleton* upgradeEffectSkeleton = nullptr;
  Skeleton* backfireAnim = nullptr;
  /// By front gun; null for those without one.
  std::array<Skeleton*, 5> muzzleEffects{};
  MuzzleFlashes* bulletFlash = nullptr;
  FlameJet* flameThrower = nullptr;
  LaserBeam* laser = nullptr;
  Pool<Bullet> bulletPoolList;
  Pool<BulletChildEffect> trailEffect;
  Pool<BulletChildEffect> rearGunEffect;
  std::array<ProtonBulletSlot, 3> protonBulletSlots = {{{0}, {120}, {240}}};

  FrontGunType selectedFrontGun{};
  RearGunType selectedRearGun{};
  PlaneType selectedPlane{};
  FrontGunType currentFrontGun{};
  RearGunType currentRearGun{};
  int frontGunLevel = 0;
  int rearGunLevel = 0;
  bool incineratorUsable = false;
  TweenId shooting;
  TweenId upgradeEffect;
};

}  // namespace ww
