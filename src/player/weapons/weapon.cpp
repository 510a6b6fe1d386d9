/*
 * Fires the front gun for as long as the player holds fire. Start chooses the gun and builds its
 * effects, and SetShootMode starts or kills a single routine: ShootRoutine for guns that fire
 * volleys, ActivateLaser for the laser. Each volley is paid for in energy and sent out through
 * Fire, while the laser charges up, then hits and costs energy frame by frame. The laser's parts
 * exist only if Start found that gun, so the code that uses them runs only behind isLaserOn or the
 * laser's own routine.
 */
#include "player/weapons/weapon.h"

#include "core/audio_manager.h"
#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "core/globals.h"
#include "core/mission/game_shared_data.h"
#include "core/mission/physics_manager.h"
#include "engine/render/foresight.h"
#include "player/player_controller.h"
#include "player/weapons/gun_effects.h"
#include "player/weapons/laser_beam.h"
#include "player/weapons/player_shot.h"

namespace ww {
namespace {

// Seconds between volleys at attack speed 1, or about 7.4 volleys a second.
constexpr float kVolleyInterval = 0.135f;
constexpr float kSlowShotInterval = 0.35f;
constexpr float kTracerSeconds = 0.3f;
constexpr float kRecoil = 0.2f;
/// Level with the plane, and so beneath the rest of its volley.
constexpr int kFifthBulletOrder = 0;
// In order of gun level: level 1 fires from the first alone, level 4 from all four.
constexpr std::string_view kMachineGunMuzzles[] = {"mg1", "mg2", "mg3", "mg4"};

constexpr float kLaserChargeSeconds = 0.75f;
constexpr float kLaserKick = 50_pt;
constexpr float kLaserRange = 1150_pt;
// The same at every level and attack value; a higher level only makes the beam thicker.
constexpr float kLaserDamage = 100;

// They do not play on their own when enabled: ActivateLaser starts them and StopLaser ends them.
ParticleSettings ChargeSparks() {
  return {.picture = "player_shots/spark",
          .blend = Blend::kAdd,
          .perSecond = 45,
          .lifetime = {0.2f, 0.3f},
          .size = {0.14f, 0.3f},
          .growth = 0.2f,
          .speed = {0.3f, 1},
          .area = {0.35f, 0.35f},
          .startColor = Color::Hex(0x8ff0ff),
          .endColor = kWhite,
          .attached = true,
          .playOnEnable = false};
}

// With time stopped or the controls reset, no shot may start and no energy may be spent.
bool AreControlsHeld() { return globals.resetControls || TimeScale() == 0; }

}  // namespace

Weapon::Weapon(PlayerController& player) : player(player) {}

void Weapon::Start() {
  gunType = IsFirstFlight() ? FrontGunType::MultiCanon : static_cast<FrontGunType>(Saved().GetInt(keys::kCategory1));
  // The first flight ignores the save and uses the top level. Otherwise a gun without a saved
  // level counts as level 1.
  gunLevel = IsFirstFlight() ? kMaxItemLevel : std::max(Saved().GetInt(keys::Item(gunType)), 1);
  ReadDesignData();

  Skeleton& plane = *player.skeletonAnimation;
  FitGun(plane, gunType);
  muzzleEffect = AddMuzzleEffect(plane, gunType);
  if (gunType == FrontGunType::MachineGun) bulletFlash = &MuzzleFlashes::Create(plane);
  if (gunType == FrontGunType::Laser) InitLaser();
  if (gunType == FrontGunType::Plasma) ForeseeRig(shot_art::kPlasmaRig);
}

void Weapon::ReadDesignData() {
  const PList* gun = FindShopItem(keys::kCategory1, keys::Item(gunType));
  if (!gun) return;
  // The cast drops the fraction, so 12.9 becomes 12.
  bulletDamageFromPlist = static_cast<int>(ItemStat(*gun, 1, gunLevel));
  bulletMultiplierFromPlist = gun->Float("Multiplier");
  energyCostFromPlist = gun->Float("Energy");
}

// Runs once, before the laser can be fired. The glow, the opening and the sparks are children of
// the plane, not of the beam, so they can show while the beam is still inactive.
void Weapon::InitLaser() {
  Skeleton& plane = *player.skeletonAnimation;
  beam = &LaserBeam::Create(plane);
  beam->SetLevel(gunLevel);
  laserStartGlow = &LaserStartGlow::Create(plane);
  laserStartSkeleton = &AddPlaneEffect(plane, "beam_opening", "laserGun2", 1, 2);
  laserStartSkeleton->SetActive(false);
  laserStartParticle = &plane.object.AddChild<Particles>("LaserCharge", ChargeSparks());
  laserStartParticle->SetSorting(plane.sortingLayer, plane.sortingOrder + 2);
  // The sparks were added at the plane's origin; the beam already sits at the muzzle, so they take
  // its place.
  laserStartParticle->SetPosition(beam->Position());
}

void Weapon::RemoveAttachments() { RemoveFrontGuns(*player.skeletonAnimation); }

void Weapon::SetShootMode(bool val) {
  // These conditions are read only when this is called. A hold that begins during fire is handled
  // inside the routines.
  const bool wanted = val && globals.unlockTapShoot && !globals.disableShooting && !AreControlsHeld();
  // A second control pressed while firing would start a second routine, and double the rate.
  if (std::exchange(isShooting, wanted) == wanted) return;
  if (wanted) {
    Run(gunType == FrontGunType::Laser ? ActivateLaser() : ShootRoutine(), fireRoutine);
  } else {
    // The kill may come in the middle of the laser's charge, so StopLaser has to switch off
    // whatever the routine had turned on.
    fireRoutine.Kill();
    StopLaser();
  }
}

// Energy is paid for each volley, not for each bullet. When the controls are held or energy is
// short, the volley is skipped and tried again after the usual interval, so fire resumes without a
// new press.
Routine Weapon::ShootRoutine() {
  const bool slow = gunType == FrontGunType::Plasma || gunType == FrontGunType::Rocket;
  while (!globals.disableShooting) {
    if (!AreControlsHeld() && player.ConsumeEnergy(energyCostFromPlist)) Shoot();
    const float rate = player.stats.attackSpeed * player.attackSpeedMultiplier;
    // A higher rate shortens the wait: a slow gun at rate 1.4 fires every 0.35 / 1.4 = 0.25 s. The
    // rate is read anew for each volley, so a boost takes effect during fire.
    co_await Seconds{(slow ? kSlowShotInterval : kVolleyInterval) / rate};
  }
}

void Weapon::Shoot() {
  switch (gunType) {
    case FrontGunType::MachineGun: return ShootMachineGun();
    case FrontGunType::MultiCanon: return ShootMultiCanon();
    case FrontGunType::Plasma: return ShootPlasma();
    case FrontGunType::Rocket: return ShootRocket();
    // The laser has its own routine and does not come through here.
    case FrontGunType::Laser: return;
  }
}

// With a base of 12, a multiplier of 0.5 and an attack of 20 this gives 22.
float Weapon::Damage() const {
  return bulletMultiplierFromPlist * player.stats.attack + static_cast<float>(bulletDamageFromPlist);
}

Vec2 Weapon::Muzzle(std::string_view bone) const { return player.skeletonAnimation->FindBone(bone).WorldPosition(); }

// Fires one bullet for each gun level, with full damage each. If the pool runs dry, the bullets
// already fired fly on, but the plane gets no recoil.
void Weapon::ShootMachineGun() {
  PlaySound(AudioType::Player, "warMachine");
  for (int index = 0; index < gunLevel; ++index) {
    // The fifth bullet has no barrel of its own.
    const bool hasBarrel = index < std::ssize(kMachineGunMuzzles);
    const Vec2 from = hasBarrel ? Muzzle(kMachineGunMuzzles[index]) : player.Position().xy();
    Bullet* bullet = Fire({.damage = Damage(),
                           .from = from,
                           .heading = player.RotationInDegrees(),
                           .range = 1300_pt,
                           .seconds = kTracerSeconds,
                           .shrinks = true,
                           .scale = 1.3f});
    if (!bullet) return;
    bullet->SetRadiusEffectSquared(85_pt);
    // Only the first bullet of the volley may react, not all of them at once.
    bullet->reactToWater = index == 0;
    // The push of each bullet falls as their number grows: 7.5 points at level 1, 5.5 at level 5.
    bullet->pushBack = Globals::PointsToUnits(7.5f - WholeQuotient(gunLevel, 2));
    // The first two barrels flash behind the plane, the other two in front of it.
    hasBarrel ? bulletFlash->Show(from, index >= 2) : bullet->SetSortingLayer(SortingLayer::kPlayer, kFifthBulletOrder);
  }
  player.PushBack(kRecoil);
}

void Weapon::ShootMultiCanon() {
  PlaySound(AudioType::Player, "looseCannon");
  const float heading = player.RotationInDegrees();
  // When the plane faces left the fan is mirrored, so its upper side stays up: an angle of 10
  // gives 10 at heading 0, and 170 at heading 180.
  const float mirror = heading > 90 && heading < 270 ? -1 : 1;
  int fired = 0;
  for (const FanShot& shot : CannonFan(gunLevel)) {
    Bullet* bullet = Fire({.type = BulletType::FrontMultiCanon,
                           .damage = Damage(),
                           .from = Muzzle("LOOSECANNON"),
                           .heading = heading + shot.angle * mirror,
                           .range = CannonRange(gunLevel),
                           .seconds = kTracerSeconds,
                           .shrinks = true,
                           .scale = shot.scale});
    if (!bullet) return;
    bullet->pushBack = 9_pt;
    // The count follows the order of the fan, so the bullet listed fifth is the one set level with
    // the plane.
    if (++fired == 5) bullet->SetSortingLayer(SortingLayer::kPlayer, kFifthBulletOrder);
  }
  muzzleEffect->Play("Main");
  player.PushBack(kRecoil);
}

void Weapon::ShootPlasma() {
  PlaySound(AudioType::Menu, "deatomizerSound");
  Bullet* bullet = Fire({.type = BulletType::FrontPlasma,
                         .damage = Damage(),
                         .from = Muzzle("DEATOMIZER"),
                         .heading = player.RotationInDegrees(),
                         .seconds = 1,
                         .scale = 0.8f + 0.1f * static_cast<float>(gunLevel)});
  if (!bullet) return;
  bullet->SetAnimator(shot_art::kPlasmaRig);
  muzzleEffect->Play("Main");
}

// The rocket's picture points towards -x, so the shot is flipped to fly nose first. The second
// sound, the picture and the smoke come only once a bullet was found.
void Weapon::ShootRocket() {
  PlaySound(AudioType::Menu, "rocketeerShoot");
  Bullet* bullet = Fire({.type = BulletType::FrontRocket,
                         .damage = Damage(),
                         .from = Muzzle("rocketLauncher"),
                         .heading = player.RotationInDegrees(),
                         .seconds = 0.6f,
                         .scale = 1.15f,
                         .flipped = true});
  if (!bullet) return;
  PlaySound(AudioType::Player, "hairball");
  bullet->SetSpriteFrame(shot_art::kRocket);
  Attach(Pools().playerRocketTrailEffectList, *bullet);
  muzzleEffect->Play("Main");
}

// Charges for 0.75 s, plays the opening once, then holds the beam. SetShootMode(false) can kill it
// at either wait; isLaserOn is set at the very start so that StopLaser also cleans up after a
// charge that was cut short.
Routine Weapon::ActivateLaser() {
  isLaserOn = true;
  laserStartParticle->Play();
  laserStartGlow->AnimateGlow(true);
  PlaySound(AudioType::Player, "laserStart", 0.75f);
  co_await Seconds{kLaserChargeSeconds};

  laserStartSkeleton->SetActive(true);
  laserStartSkeleton->Play("animation");
  co_await Seconds{laserStartSkeleton->Duration("animation")};

  laserStartSkeleton->SetActive(false);
  laserStartParticle->Stop();
  beam->SetActive(true);
  Director().ShakeCamera(1, 1);
  Director().ToggleDarkEffect(true);
  // One kick of 50 points as the beam opens; the steady recoil comes from UpdateLaser.
  player.object.Translate(Direction(player.RotationInDegrees()) * -kLaserKick);
  while (isLaserOn) {
    // While time stands still the beam stays visible, but does no damage and costs nothing.
    if (DeltaTime() > 0 && TimeScale() > 0) UpdateLaser();
    co_await NextFrame{};
  }
}

// The hit check returns how far the beam reaches, and that becomes its drawn length. The energy
// cost is taken on each call; when it cannot be paid, StopLaser clears isLaserOn and the loop in
// ActivateLaser ends.
void Weapon::UpdateLaser() {
  const float thickness = LaserBeam::ThicknessAtLevel(gunLevel);
  beam->SetLength(Hits().CheckLaserForEnemies(beam->Position(), kLaserRange, thickness, kLaserDamage));
  player.PushBack(DeltaTime() * kRecoil);
  if (!player.ConsumeEnergy(energyCostFromPlist)) StopLaser();
}

void Weapon::StopLaser() {
  // Makes repeated calls harmless, such as letting go of fire after the energy ran out. It also
  // protects the other guns, for which SetShootMode calls this too although InitLaser never set
  // the parts used below.
  if (!std::exchange(isLaserOn, false)) return;
  PlaySound(AudioType::Player, "laserEnd", 0.5f);
  laserStartSkeleton->SetActive(false);
  beam->SetActive(false);
  laserStartParticle->Stop();
  laserStartGlow->AnimateGlow(false);
  Director().ToggleDarkEffect(false);
}

}  // namespace ww
