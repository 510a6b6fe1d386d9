/*
 * Fires the rear gun on a timer and runs the special ability that its volleys charge. Start picks
 * the gun, reads its shop data and builds its attachments; SetShootMode then starts the timer,
 * which calls InitRearWeapons for each volley. A volley that succeeds raises the charge, and
 * ActivateSpecialAbility spends it once it is full. Each special returns how long it counts as
 * running, which blocks a second one for that time. Without an equipped gun neither volleys nor
 * the charged special run.
 */
#include "player/weapons/secondary_weapon.h"

#include "core/audio_manager.h"
#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "core/events.h"
#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "core/mission/game_shared_data.h"
#include "core/observer.h"
#include "engine/render/foresight.h"
#include "mission_ui/hud/player_hud.h"
#include "mission_ui/tutorial/controls_tutorial_manager.h"
#include "player/player_controller.h"
#include "player/weapons/gun_effects.h"
#include "player/weapons/player_missile.h"
#include "player/weapons/player_shot.h"

namespace ww {
namespace {

constexpr float kFirstVolleyDelay = 2;
constexpr float kVolleyPeriod = 1;
constexpr int kBackfireBullets = 3;
// Degrees a second for each gun level: at level 1 a circle takes 4 s, at level 2 it takes 2 s.
constexpr float kOrbitDegreesPerLevel = 90;

constexpr float kProtonBurstDamage = 50;
constexpr float kProtonBurstSeconds = 2.5f;

constexpr int kStormSteps = 80;
constexpr float kStormPeriod = 0.04f;
constexpr float kStormSpread = 30;
// Covers the whole storm: a 0.75 s flash and 80 steps of 0.04 s make 3.95 s.
constexpr float kStormSeconds = 4;

constexpr int kSwarmMissiles = 30;
constexpr int kForcedSwarmMissiles = 40;
constexpr float kSwarmDelay = 0.5f;
constexpr float kSwarmPeriod = 0.05f;
// Covers the ordinary swarm, whose thirtieth missile leaves at 0.5 + 29 * 0.05 = 1.95 s.
constexpr float kSwarmSeconds = 2;

constexpr float kFlashSeconds = 0.75f;
constexpr Color kFlashColor = Color::Bytes(255, 235, 4);

/// Plays a rig once on `parent`, and then removes it.
Skeleton& PlayOnce(Object& parent, std::string_view rig, std::string_view animation, int order) {
  Skeleton& effect = parent.AddChild<Skeleton>(rig, rig, animation, kOnce);
  effect.SetSorting(SortingLayer::kPlayer, order);
  effect.object.DestroyAfter(effect.Duration(animation));
  return effect;
}

}  // namespace

SecondaryWeapon::SecondaryWeapon(PlayerController& player) : player(player) {}

RearGunType SecondaryWeapon::ChosenGun() {
  return IsFirstFlight() ? RearGunType::ProtonCanon : static_cast<RearGunType>(Saved().GetInt(keys::kCategory2));
}

// A new save names the flame thrower without owning it.
bool SecondaryWeapon::HasRearGun() {
  const RearGunType gun = ChosenGun();
  return gun != RearGunType::FlameThrower || Saved().GetInt(keys::Item(gun)) > 0;
}

// The HUD gets its picture even when no gun is equipped; everything after the return needs one.
// The gun's data and attachments must be ready before SetShootMode starts the volleys.
void SecondaryWeapon::Start() {
  gunType = ChosenGun();
  if (player.playerHud) player.playerHud->SetSpecialImage(gunType);

  equipped = HasRearGun();
  if (!equipped) return;
  // A gun with no saved level counts as level 1.
  gunLevel = std::max(Saved().GetInt(keys::Item(gunType)), 1);
  ReadDesignData();

  ForeseeSpecial();
  Skeleton& plane = *player.skeletonAnimation;
  FitGun(plane, gunType);
  if (gunType == RearGunType::FlameThrower) flameJet = &FlameJet::Create(plane);
  if (gunType == RearGunType::RearBackFire) backfireAnim = &AddBackfireEffect(plane);

  Observer::RegisterCustomEvent(*this, events::kStartRearShoot, [this] {
    Director().SetSpecialAbilityButton(false);
    SetShootMode(true);
  });
  // On the first flight the volleys wait for the event registered above.
  SetShootMode(!IsFirstFlight());
}

// If the shop has no such item, the three values stay 0: volleys then do no damage and add no
// charge.
void SecondaryWeapon::ReadDesignData() {
  const PList* gun = FindShopItem(keys::kCategory2, keys::Item(gunType));
  if (!gun) return;
  bulletDamageFromPlist = ItemStat(*gun, 1, gunLevel);
  bulletMultiplierFromPlist = gun->Float("Multiplier");
  rearGunCDFromPlist = gun->Float("CoolDown");
}

void SecondaryWeapon::Update() {
  orbit.Step(Position(), kOrbitDegreesPerLevel * static_cast<float>(gunLevel) * DeltaTime());
}

void SecondaryWeapon::RemoveAttachments() { RemoveRearGuns(*player.skeletonAnimation); }

// The old timer is killed first, so repeated calls with true restart the wait of 2 s instead of
// running two timers side by side.
void SecondaryWeapon::SetShootMode(bool val) {
  volleyTimer.Kill();
  if (val && equipped) Every(volleyTimer, kFirstVolleyDelay, kVolleyPeriod, [this] { InitRearWeapons(); });
}

float SecondaryWeapon::Damage() const {
  return bulletDamageFromPlist + bulletMultiplierFromPlist * player.stats.attack;
}

// The CoolDown value is what one volley adds to the charge, so a higher value fills it sooner: at
// 8 a volley, the thirteenth reaches 104 and passes the 100 needed. The charge is not capped here.
void SecondaryWeapon::InitRearWeapons() {
  if (globals.resetControls || !equipped) return;
  const bool fired = gunType == RearGunType::FlameThrower  ? ShootFlame()
                     : gunType == RearGunType::ProtonCanon ? ShootProton()
                                                           : ShootBackfire();
  if (fired) SetCharge(rearGunTimerVal + rearGunCDFromPlist);
}

void SecondaryWeapon::SetCharge(float charge) {
  rearGunTimerVal = charge;
  if (player.playerHud) player.playerHud->UpdateSpecialBar(charge);
}

// The bullet does the damage and has no picture; the fire that is seen comes from the FlameJet,
// which Start creates for this gun. With no free bullet, neither the jet nor the charge follows,
// though the sound has played.
bool SecondaryWeapon::ShootFlame() {
  PlaySound(AudioType::Player, "flameThrowerShoot");
  Bullet* bullet = Fire({.type = BulletType::RearFlameThrower,
                         .damage = Damage(),
                         .from = player.skeletonAnimation->FindBone("flame").WorldPosition(),
                         .heading = player.RotationInDegrees(),
                         .range = 4,
                         .seconds = 0.3f,
                         .shrinks = true});
  if (!bullet) return false;
  bullet->SetRadiusEffectSquared(120_pt);
  bullet->isRemovable = false;
  bullet->SetSpriteFrame({});
  flameJet->Fire(player.RotationInDegrees());
  return true;
}

// A full orbit counts as a volley fired, so the charge keeps rising while all three bullets are
// still circling. Only an empty bullet pool makes it false.
bool SecondaryWeapon::ShootProton() { return !orbit.HasFreeSlot() || orbit.Add(Position(), Damage()); }

bool SecondaryWeapon::ShootBackfire() {
  PlaySound(AudioType::Player, "backFireSound");
  backfireAnim->Play("Main");
  return FireAstern(player, kBackfireBullets, BulletType::RearBackFire, Damage());
}

void SecondaryWeapon::ActivateSpecialAbility() {
  if (specialAbilityActive || !equipped || rearGunTimerVal < kFullCharge || !player.IsFlying()) return;
  // The charge is spent before the special starts, and volleys may begin to refill it while the
  // special runs.
  SetCharge(0);
  specialAbilityActive = true;
  // StartSpecial runs at once, as an argument, and its result sets when the flag is cleared.
  After(*this, StartSpecial(), [this] { specialAbilityActive = false; });
  PlaySound(AudioType::Player, "powerUpCollected2");

  // The exchange marks the ability as used and lets the tutorial move on just once, however often
  // the special is used on that flight.
  if (IsFirstFlight() && !std::exchange(globals.specialAbilityUsedInTutorial, true)) {
    Director().controlsTutorialManager->ChangeState(TutorialState::Exit_Special_Ability_Mode);
  }
}

// Keep these rigs in step with those that the specials below play, including the wings, which
// ForceActivateWingsSpecial can start whatever the gun.
void SecondaryWeapon::ForeseeSpecial() const {
  // The first flight lends the wings' swarm to the proton canon.
  const bool swarms = gunType == RearGunType::FlameThrower || IsFirstFlight();
  if (gunType == RearGunType::ProtonCanon) ForeseeRig("proton_burst");
  if (gunType != RearGunType::ProtonCanon || swarms) ForeseeRig("special_flash");
  if (swarms) ForeseeRig("special_wings");
}

float SecondaryWeapon::StartSpecial() {
  if (gunType == RearGunType::FlameThrower) return StartWingSwarm(kSwarmMissiles, 0.1f);
  return gunType == RearGunType::ProtonCanon ? StartProtonBurst() : StartBackfireStorm();
}

// Leaves the charge and the running flag alone, so an ordinary special can overlap with it. The
// last of its missiles leaves at 0.5 + 39 * 0.05 = 2.45 s.
void SecondaryWeapon::ForceActivateWingsSpecial() { StartWingSwarm(kForcedSwarmMissiles, 0.15f); }

// Launches nothing: the damage goes out through globals.allDamage, and the bullets in orbit stay
// there.
float SecondaryWeapon::StartProtonBurst() {
  PlayOnce(object, "proton_burst", "idle", -20);
  globals.allDamage = kProtonBurstDamage;
  return kProtonBurstSeconds;
}

float SecondaryWeapon::StartBackfireStorm() {
  for (const float scale : {35.0f, 25.0f, 15.0f, 10.0f}) ShowFlash(scale);
  // Starts the count anew, so the sound falls on the same bullets in each storm.
  backFireLoopCount = 0;
  Sequence(*this).Delay(kFlashSeconds).Wait(kStormPeriod).Call([this] { BackfireStormStep(); }).Loop(kStormSteps);
  return kStormSeconds;
}

// Each step pushes the plane 3.5 points backwards, 280 points over a full storm, and fires one
// bullet astern within 30 degrees to either side. Steps that come while the plane is not flying
// are used up without a shot.
void SecondaryWeapon::BackfireStormStep() {
  if (!player.IsFlying()) return;
  const Vec2 ahead = Direction(player.RotationInDegrees());
  object.Translate(ahead * -3.5_pt);
  Director().ShakeCamera(0.2f, 1);

  Bullet* bullet = Fire({.damage = Damage() / 2,
                         .from = Position() + ahead * 30_pt,
                         .heading = player.RotationInDegrees() + 180 + RandomRange(-kStormSpread, kStormSpread),
                         .shrinks = true,
                         .scale = 2,
                         .flipped = true,
                         .seenAs = &Pools().rearBulletEffectList});
  if (!bullet) return;
  bullet->reactToWater = Position().y >= -200_pt;
  // Sounds for every second bullet, beginning with the second; the count advances only when a
  // bullet was fired.
  if (backFireLoopCount++ % 2 == 1) PlaySound(AudioType::Player, "backFireSound");
  backfireAnim->Play("Main");
}

// Queues all launches now, 0.05 s apart. Each missile starts from where the plane is at its own
// launch, since the position is read only then.
float SecondaryWeapon::StartWingSwarm(int missiles, float homingDelay) {
  ShowFlash(8);
  PlayOnce(player.skeletonAnimation->object, "special_wings", "Main", -3);
  PlaySound(AudioType::Player, "wings");
  for (int index = 0; index < missiles; ++index) {
    const float delay = kSwarmDelay + kSwarmPeriod * static_cast<float>(index);
    After(*this, delay, [this, homingDelay] { LaunchWingMissile(homingDelay); });
  }
  return kSwarmSeconds;
}

void SecondaryWeapon::LaunchWingMissile(float homingDelay) {
  // At gun level 3 and player level 10 this gives 3 * 10 + 12 = 42.
  const auto damage = static_cast<float>(gunLevel * Save().playerLevel + 12);
  if (PlayerMissile* missile = PlayerMissile::Launch(Position(), damage)) {
    // Must follow Launch, whose Init would cancel the delay. The random wait, 0.1 to 0.2 s in the
    // ordinary swarm, makes the missiles curve at different moments.
    missile->DelayHoming(RandomRange(homingDelay, 2 * homingDelay));
  }
}

void SecondaryWeapon::ShowFlash(float scale) {
  Skeleton& flash = PlayOnce(object, "special_flash", "powerUp", -20);
  flash.color = kFlashColor;
  flash.object.SetScale(scale);
}

}  // namespace ww
