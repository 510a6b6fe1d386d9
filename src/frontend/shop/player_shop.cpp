/*
 * Drives the plane that previews equipment in the shop. It keeps two sets of state: the `selected`
 * items are equipped, the `current` guns are on show and may differ while the player browses.
 * `ShootRoutine` fires the front gun and a repeating timer works the rear gun, both drawing on one
 * pool of bullets, while `Update` turns the proton shield. The laser stands apart, as a beam
 * switched on and off when guns are set. Callers set the captions before `SetPlane` and use
 * `StopShooting` to clear the shots.
 */
#include "frontend/shop/player_shop.h"

#include <cctype>

#include "core/audio_manager.h"
#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "core/globals.h"
#include "engine/render/foresight.h"
#include "frontend/common/menu_support.h"
#include "player/bullet.h"
#include "player/weapons/gun_effects.h"
#include "player/weapons/laser_beam.h"
#include "stage/bullet_child_effect.h"

namespace ww {
namespace {

constexpr float kPreviewScale = 0.42f;
constexpr int kMaxBullets = 48;
constexpr int kBackfireEffects = 9;
constexpr float kBeamLength = 800_pt;
constexpr float kGlowSeconds = 0.6f;

// Sorting orders.
constexpr int kBehindPlane = 4;
constexpr int kPlaneOrder = 5;
constexpr int kBeforePlane = 6;

constexpr float kFastGunPeriod = 0.17f;
constexpr float kSlowGunPeriod = 1.5f;
constexpr int kBarrels = 4;
constexpr float kProtonRadius = 250_pt;
constexpr float kProtonDegreesPerLevel = 90;

// A shot's starting point as seen from the plane, in polar form.
struct BackfireShot {
  float angle;
  float distance;
};

// At 180 degrees the first shot starts straight behind the plane, and the other two lie 10 degrees
// to either side and 50 points closer.
constexpr BackfireShot kBackfireShots[] = {{180, 200_pt}, {170, 150_pt}, {190, 150_pt}};

std::string Capitals(std::string text) {
  // The cast matters because `toupper` is undefined for negative values other than `EOF`, which a
  // plain `char` can hold. Working byte by byte, it does not raise letters that take several
  // bytes.
  for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  return text;
}

}  // namespace

PlayerShop& PlayerShop::Create(Vec2 position) {
  Assembly assembly;
  Object& plane = NewObject("PreviewPlane");
  plane.SetPosition(position);
  plane.SetScale(kPreviewScale);
  auto& preview = plane.Add<PlayerShop>();
  preview.skeletonAnimation = &plane.Add<Skeleton>("hero_plane");
  preview.skeletonAnimation->sortingOrder = kPlaneOrder;
  preview.AddEffects();
  // Any gun may be tried, the plasma cannon with its rig of a shot.
  ForeseeRig(shot_art::kPlasmaRig);
  plane.SetActive(false);

  // This records what is equipped but fits no gun and sets no skin. The `Set` or `Reset` methods
  // must do that before the plane is shown.
  preview.selectedFrontGun = static_cast<FrontGunType>(Saved().GetInt(keys::kCategory1));
  preview.selectedRearGun = static_cast<RearGunType>(Saved().GetInt(keys::kCategory2));
  preview.selectedPlane = static_cast<PlaneType>(Saved().GetInt(keys::kCategory3));
  return preview;
}

void PlayerShop::AddEffects() {
  Skeleton& plane = *skeletonAnimation;
  for (size_t gun = 0; gun < muzzleEffects.size(); ++gun)
    muzzleEffects[gun] = AddMuzzleEffect(plane, static_cast<FrontGunType>(gun));
  backfireAnim = &AddBackfireEffect(plane);
  bulletFlash = &MuzzleFlashes::Create(plane);
  flameThrower = &FlameJet::Create(plane);
  laser = &LaserBeam::Create(plane);
  upgradeEffectSkeleton = &AddPlaneEffect(plane, "upgrade_glow", "root", 1);
  upgradeEffectSkeleton->SetActive(false);

  // The shots hang from an object of their own, not from the plane, so they do not take on its
  // scale or follow it.
  Object& shots = NewObject("PreviewShots");
  using Kind = BulletChildEffect::Kind;
  bulletPoolList.Fill(kMaxBullets, [&shots](int) -> Bullet& { return Bullet::Create(shots); });
  trailEffect.Fill(
      std::ssize(protonBulletSlots), [&shots](int) -> auto& { return BulletChildEffect::Create(shots, Kind::kTrail); });
  // Nine effects are enough for three volleys of three shots. The trails above need just one for
  // each proton slot.
  rearGunEffect.Fill(
      kBackfireEffects, [&shots](int) -> auto& { return BulletChildEffect::Create(shots, Kind::kRearBullet); });
}

void PlayerShop::OnDestroy() {
  // `StopLaser` may have to stop a sound, which is pointless once the audio manager has been
  // destroyed.
  if (AudioManager::instance) StopLaser();
}

// Equips for the running game only: neither the stored data nor the gun on show changes here. The
// next two methods work alike.
void PlayerShop::SelectFrontGun(FrontGunType gun) { globals.frontGun = selectedFrontGun = gun; }

void PlayerShop::SelectRearGun(RearGunType gun) { globals.rearGun = selectedRearGun = gun; }

void PlayerShop::SelectPlane(PlaneType plane) { globals.playerPlane = selectedPlane = plane; }

// Tab 1 is compared with the rear gun and tab 2 with the plane; any other number falls to the
// front gun.
bool PlayerShop::CheckEquippedItem(int tabNum, int itemNum) const {
  if (tabNum == 1) return itemNum == static_cast<int>(selectedRearGun);
  return itemNum == (tabNum == 2 ? static_cast<int>(selectedPlane) : static_cast<int>(selectedFrontGun));
}

void PlayerShop::SetFrontGun(FrontGunType gun) {
  currentFrontGun = gun;
  RemoveFrontGuns(*skeletonAnimation);
  FitGun(*skeletonAnimation, gun);
  // The beam must stop before the level is read, because `UpdateFrontGunLevel` starts it again
  // when the new gun is the laser. The other way round, a laser just put on show would go dark.
  StopLaser();
  UpdateFrontGunLevel();
}

// An unowned flamethrower becomes the current gun but is neither fitted nor fired, which leaves
// the plane without a rear gun on show.
void PlayerShop::SetRearGun(RearGunType gun, bool canUseIncinerator) {
  currentRearGun = gun;
  incineratorUsable = canUseIncinerator;
  UpdateRearGunLevel();
  RemoveRearGuns(*skeletonAnimation);
  if (gun != RearGunType::FlameThrower || incineratorUsable) FitGun(*skeletonAnimation, gun);
  // Shots of a shield that is no longer on show would hang still in the air, even behind an unowned flamethrower.
  if (gun != RearGunType::ProtonCanon) RemoveProtons();
}

void PlayerShop::ResetRearGun() {
  // A stored level above 0 counts as owning the flamethrower.
  SetRearGun(selectedRearGun, Saved().GetInt(keys::Item(RearGunType::FlameThrower)) > 0);
}

// Planes count from 0 but their skins and flying animations from 1, so plane 0 uses number 1 of
// both. The captions are written without a null check and must be set beforehand.
void PlayerShop::SetPlane(PlaneType plane) {
  const int index = static_cast<int>(plane);
  skeletonAnimation->SetSkin(Numbered("playerPlane", index + 1));
  skeletonAnimation->Play(Numbered("flying", index + 1), kLoop);
  captions.planeName->SetText(Capitals(Design().GetShopItem(keys::kCategory3, index).Text("Label")));
  captions.level->SetText(std::to_string(Save().playerLevel));
  captions.attack->SetText(std::to_string(Save().PlayerAttack));
  captions.health->SetText(std::to_string(Save().PlayerHealth));
  captions.energy->SetText(std::to_string(Save().PlayerEnergy));
}

void PlayerShop::UpdateFrontGunLevel() {
  frontGunLevel = Saved().GetInt(keys::Item(currentFrontGun));
  // The level has to be read first, since `StartLaser` passes it to the beam. An upgrade of the
  // laser on show reaches the beam this way too.
  if (currentFrontGun == FrontGunType::Laser) StartLaser();
}

void PlayerShop::UpdateRearGunLevel() { rearGunLevel = Saved().GetInt(keys::Item(currentRearGun)); }

void PlayerShop::PlayUpgradeEffect() {
  PlayMenuSound("powerUpCollected");
  // Without this, the timer of an earlier upgrade would cut the new glow short: a second upgrade
  // 0.4 seconds after the first would glow for just 0.2.
  upgradeEffect.Kill();
  upgradeEffectSkeleton->SetActive(true);
  upgradeEffectSkeleton->Play("upgradeGlow");
  After(upgradeEffect, kGlowSeconds, [this] { upgradeEffectSkeleton->SetActive(false); });
}

void PlayerShop::StartLaser() {
  // The plane is shown as well, so putting the laser on show also reveals a hidden preview.
  SetActive(true);
  // The loop starts only as the beam comes on; a call for a new level must not start it twice.
  if (!laser->IsActive()) PlaySound(AudioType::Loop, "laserLooped");
  laser->SetActive(true);
  laser->SetLevel(frontGunLevel);
  laser->SetLength(kBeamLength);
}

void PlayerShop::StopLaser() {
  // Asks for the beam's own flag, so the sound is stopped even when the beam is unseen because the
  // plane is hidden.
  if (laser->object.IsActiveSelf()) StopSound("laserLooped");
  laser->SetActive(false);
}

// The front gun's routine and the rear gun's timer share one id, so a single `Kill` ends both, and
// calling this twice does not double the fire.
void PlayerShop::StartShooting() {
  shooting.Kill();
  Run(ShootRoutine(), shooting);
  Every(shooting, 2, 1, [this] { InitRearWeapons(); });
}

void PlayerShop::StopShooting() {
  shooting.Kill();
  StopLaser();
  // The slots are emptied before the bullets go back. A slot still pointing at a returned bullet
  // would let `Update` move it after another gun had taken it.
  RemoveProtons();
  for (Bullet* bullet : bulletPoolList) {
    if (bullet->isInUse) bullet->HasHit();
  }
}

// The gun is looked up afresh each round, so a change needs no restart but waits out the current
// pause, up to 1.5 seconds. The laser fires nothing here, yet the loop keeps turning to notice the
// next gun.
Routine PlayerShop::ShootRoutine() {
  while (true) {
    switch (currentFrontGun) {
      case FrontGunType::MachineGun: FireMachineGun(); break;
      case FrontGunType::MultiCanon: FireMultiCanon(); break;
      case FrontGunType::Plasma: FirePlasma(); break;
      case FrontGunType::Rocket: FireRocket(); break;
      case FrontGunType::Laser: break;
    }
    const bool isSlow = currentFrontGun == FrontGunType::Plasma || currentFrontGun == FrontGunType::Rocket;
    co_await Seconds{isSlow ? kSlowGunPeriod : kFastGunPeriod};
  }
}

// Returns null when the pool has no bullet left, and callers must check for it. Bullets are
// reused, so picture, layer, position and scale are set anew each time.
Bullet* PlayerShop::TakeBullet(Picture picture, Vec2 position, float scale, int order) {
  Bullet* bullet = bulletPoolList.Take();
  if (!bullet) return nullptr;
  bullet->isMenuBullet = true;
  bullet->isRemovable = true;
  bullet->reactToWater = false;
  bullet->SetSpriteFrame(picture);
  bullet->SetSortingLayer(SortingLayer::kDefault, order);
  bullet->SetPosition(position);
  bullet->object.SetScale(scale);
  return bullet;
}

Vec2 PlayerShop::BonePosition(std::string_view bone) const { return skeletonAnimation->FindBone(bone).WorldPosition(); }

// Only for guns that have a muzzle effect, as the pointer is not checked. The recoil plays on
// track 1, which leaves the flying loop running.
void PlayerShop::Recoil(std::string_view animation) {
  muzzleEffects.at(static_cast<size_t>(currentFrontGun))->Play("Main");
  skeletonAnimation->Play(animation, kOnce, {.track = 1});
}

void PlayerShop::FireMachineGun() {
  PlaySound(AudioType::Player, "warMachine", 0.2f);
  // One shot for each level. At level 6, four leave the bones numbered 1 to 4, the last two of
  // these drawn before the plane, and two more start from the plane's own position, without a
  // flash.
  for (int barrel = 0; barrel < frontGunLevel; ++barrel) {
    const bool hasMuzzle = barrel < kBarrels;
    const bool isInFront = hasMuzzle && barrel >= 2;
    const Vec2 muzzle = hasMuzzle ? BonePosition(Numbered("mg", barrel + 1)) : Position().xy();
    Bullet* bullet = TakeBullet(shot_art::kTracer, muzzle + Vec2{hasMuzzle ? 0.5f : 0, 0}, 3,
                                isInFront ? kBeforePlane : kBehindPlane);
    if (!bullet) return;
    if (hasMuzzle) bulletFlash->Show(muzzle, isInFront);
    bullet->PlayBulletAnim(0.8f, {1300_pt, 0}, true);
  }
}

void PlayerShop::FireMultiCanon() {
  PlaySound(AudioType::Player, "looseCannon", 0.3f);
  Recoil("gunShoot");
  for (const FanShot& shot : CannonFan(frontGunLevel)) {
    Bullet* bullet = TakeBullet(shot_art::kTracer, BonePosition("LOOSECANNON"), shot.scale * 1.5f, kBehindPlane);
    if (!bullet) return;
    bullet->object.SetRotation(shot.angle);
    // The same angle turns the picture and sets the path, so the shot points where it flies.
    bullet->PlayBulletAnim(0.6f, Direction(shot.angle) * CannonRange(frontGunLevel), true);
  }
}

void PlayerShop::FireRocket() {
  PlayMenuSound("rocketeerShoot", 0.25f);
  Bullet* rocket = TakeBullet(shot_art::kRocket, BonePosition("ROCKET"), 1.75f, kBeforePlane);
  // The recoil comes after this check, so it does not play when there is no rocket to fire.
  if (!rocket) return;
  rocket->object.SetRotation(180);
  rocket->PlayBulletAnim(1, {2000_pt, 0}, false);
  Recoil("rocketShoot");
}

void PlayerShop::FirePlasma() {
  PlayMenuSound("deatomizerSound");
  Bullet* ball = TakeBullet(shot_art::kPlasma, BonePosition("DEATOMIZER"), 1.75f, kBehindPlane);
  if (!ball) return;
  ball->SetAnimator(shot_art::kPlasmaRig);
  ball->PlayBulletAnim(1, {1250_pt, 0}, true);
  Recoil("plasmaShoot");
}

// Each call adds at most one proton, so the shield fills over three calls. What is left after the
// first two checks is the flamethrower, which fires only if it is owned.
void PlayerShop::InitRearWeapons() {
  if (currentRearGun == RearGunType::ProtonCanon) return AddProton();
  if (currentRearGun == RearGunType::RearBackFire) return FireBackfire();
  if (!incineratorUsable) return;
  PlayMenuSound("flameThrowerShoot");
  flameThrower->Fire(0);
}

void PlayerShop::FireBackfire() {
  PlayMenuSound("backFireSound");
  backfireAnim->Play("Main");
  for (const BackfireShot& shot : kBackfireShots) {
    Bullet* bullet = TakeBullet({}, Position() + Direction(shot.angle) * shot.distance, 5, kBehindPlane);
    if (!bullet) return;
    bullet->isFlipped = true;
    bullet->PlayBulletAnim(2, {-1250_pt, 0}, true);
    // The bullet is taken without a picture and gets its look from a child effect. If none is
    // free, it still flies.
    if (BulletChildEffect* look = rearGunEffect.FindFree()) look->SetChildOf(bullet);
  }
}

void PlayerShop::AddProton() {
  const auto slot =
      std::ranges::find_if(protonBulletSlots, [](const ProtonBulletSlot& place) { return !place.bullet; });
  // With three protons in place nothing happens, not even the sound.
  if (slot == protonBulletSlots.end()) return;
  PlayMenuSound("magicFire");
  slot->bullet = TakeBullet(shot_art::kProton, Position() + Direction(slot->angle) * kProtonRadius, 7.5f, kBehindPlane);
  // The slot stays empty when the pool runs out, so the next call tries again.
  if (!slot->bullet) return;
  slot->bullet->InitializeBullet();
  slot->bullet->InitProtonBullet();
  if (BulletChildEffect* trail = trailEffect.FindFree()) trail->SetChildOf(slot->bullet);
}

void PlayerShop::RemoveProtons() {
  for (ProtonBulletSlot& slot : protonBulletSlots) {
    if (slot.bullet) slot.bullet->HasHit();
    // `HasHit` gives the bullet up, so the slot must forget it before it is used for another shot.
    slot.bullet = nullptr;
  }
}

void PlayerShop::Update() {
  if (currentRearGun != RearGunType::ProtonCanon) return;
  for (ProtonBulletSlot& slot : protonBulletSlots) {
    if (slot.bullet) slot.bullet->SetPosition(Position() + Direction(slot.angle) * kProtonRadius);
    // At level 1 this is 2 x 90 = 180 degrees a second, a full turn in two seconds. Empty slots
    // turn too, which keeps the three 120 degrees apart however late a proton joins.
    slot.angle = WrapDegrees(slot.angle - static_cast<float>(rearGunLevel + 1) * kProtonDegreesPerLevel * DeltaTime());
  }
}

}  // namespace ww
