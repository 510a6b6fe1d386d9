/*
 * Holds the plane's stats and rules over its damage, death, gun energy and healing. A hit passes
 * IsImmune, lowers the health, may lead to Die, and ends in UpdateHealthBar. ConsumeEnergy decides
 * whether a shot may be fired, while Update refills the gun between bursts. The two meet in
 * energyCooldownDt, which delays the refill, and allowDryShot, which a refused shot clears and
 * letting go of the trigger sets again. OnCreate must fill the stats before the rest can work.
 */
#include "player/player_controller.h"

#include "core/audio_manager.h"
#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "core/events.h"
#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "core/mission/game_shared_data.h"
#include "core/observer.h"
#include "enemies/health_bar.h"
#include "mission_ui/hud/player_hud.h"
#include "mission_ui/widgets/theme.h"
#include "player/player_movement.h"
#include "player/player_states.h"
#include "player/weapons/secondary_weapon.h"
#include "player/weapons/weapon.h"
#include "stage/explosions.h"

namespace ww {
namespace {

constexpr int kFirstFlightPlane = 5;
constexpr float kRegenPeriod = 1;
constexpr float kLowHealthPercent = 35;
constexpr float kImmortalHealth = 10'000'000;
constexpr float kImmortalArmor = 10'000;

constexpr int kGunHeatTrack = 3;
constexpr float kRefillDelay = 0.15f;
constexpr float kTutorialRefillStep = 0.009f;
constexpr float kDrySmokeSeconds = 0.3f;

/// Cyan, in bytes. Read as channels of 0 to 1, the same numbers would wash the plane out to white.
constexpr Color kPoisonTint = Color::Bytes(125, 249, 255);
constexpr Color kHealTextColor{0, 1, 0, 1};

}  // namespace

void PlayerController::OnCreate() {
  InitStats();
  // The index counts from 0 and the skins from 1, so the first flight's index 5 wears skin 6.
  planeIndex = IsFirstFlight() ? kFirstFlightPlane : Saved().GetInt(keys::kCategory3);
  skeletonAnimation->SetSkin(Numbered("playerPlane", planeIndex + 1));
  stateMachine = std::make_unique<PlayerStateMachine>(*this);
  SetState<PlayerIdle>();
  if (!IsSurvivalGame()) Every(*this, kRegenPeriod, kRegenPeriod, [this] { RegenerateHealth(); });
}

void PlayerController::InitStats() {
  const PList& design = Design().GetPlayerData()["Stats"];
  const int level = Save().playerLevel;
  const auto atLevel = [&](std::string_view stat) {
    // A value of 10 with a multiplier of 2 gives 16 at level 3.
    return design[stat].Float("value") + design[stat].Float("multiplier") * static_cast<float>(level);
  };

  stats = {.attack = atLevel("attack"),
           .shield = static_cast<float>(Save().PlayerShield),
           .speed = 1,
           .regen = atLevel("regen"),
           .energy = static_cast<float>(Save().PlayerEnergy),
           .energyRegen = design["energyRegen"].Float("value"),
           .bulletDamage = 10,
           .attackSpeed = 1,
           .turnSpeed = 1};
  stats.SetFullHealth(design["health"].Float("value") + static_cast<float>(level * design["health"].Int("multiplier")));

  if (globals.DIEQUICK || dieQuick) {
    stats.regen = 0;
    stats.SetFullHealth(1);
  }
  // Comes after the quick-death switch, so with both on, the huge health wins, though regen stays
  // 0.
  if (globals.DONTDIE || dontDie) {
    stats.armor = kImmortalArmor;
    stats.SetFullHealth(kImmortalHealth);
  }
}

void PlayerController::Update() {
  stateMachine->UpdateWithDeltaTime();
  FollowThrust();
  // The state and the thrust effects go on after the plane is destroyed; the gun's refill does
  // not.
  if (!IsFlying()) return;
  // After a refused shot allowDryShot is false, so the refill waits until the trigger is let go.
  if (!globals.allowShoot && allowDryShot && !IsShooting()) RefillEnergy(DeltaTime());
  if (isTutorialGunCooldownUpdate) ShootTutorialUpdate();
}

bool PlayerController::IsShooting() const { return weapon->isShooting; }

float PlayerController::RotationInDegrees() const { return playerMovement->playerDir; }

Vec2 PlayerController::Acceleration() const { return playerMovement->acceleration; }

std::string_view PlayerController::State() const { return stateMachine->GetState()->GetStateType(); }

bool PlayerController::IsImmune(float damage, bool forceDeath) const {
  // Until the intro is complete, a deadly hit is dropped whole, even a forced one. With 20 health
  // left, 20 damage does nothing, while 19 can still get through.
  if (IsFirstFlight() && !globals.introComplete && damage >= stats.health) return true;
  if (globals.isMissionFailed || globals.isMissionComplete || globals.DONTDIE || isDead || !IsFlying()) return true;
  return !forceDeath && (isBerzerkMode || playerMovement->inDash);
}

void PlayerController::GotHit(float damage, bool /*playHitSound*/, bool forceDeath) {
  if (IsImmune(damage, forceDeath)) return;
  PlaySound(AudioType::Player, "playerHit", 0.6f);
  // Negative damage counts as 0, so a hit cannot heal.
  stats.health -= std::max(damage, 0.0f);
  // Before the bar is updated, because UpdateHealthBar hides it once isDead is set.
  if (stats.health <= 0) Die();
  UpdateHealthBar();
}

void PlayerController::Die() {
  if (playerHud) playerHud->SetPauseButtonActive(false);
  // Set early, so that IsImmune turns away any further hit while the rest of the death plays out.
  isDead = true;
  globals.isMissionFailed = true;
  globals.resetControls = true;
  PlaySound(AudioType::Player, "playerDeath");
  EndDashLesson();

  // The pilot takes no beam, engine, blaze or half-done roll with him.
  ShowBerserk(false);
  weapon->SetShootMode(false);
  TurnOnBoost(false, false);
  flipRoutine.Kill();

  SetState<PlayerDeath>();
  Pools().explosions->GenerateParticlesAt(ExplosionType::ExplosionTypePlayer, Position(), false, 5, 2.5f, 150_pt);
  weapon->RemoveAttachments();
  secondaryWeapon->RemoveAttachments();
}

void PlayerController::Knockback(float direction, float intensity, float damage) {
  if (!IsFlying()) return;
  // The push is passed on even if GotHit then finds the plane immune, as in berserk mode.
  playerMovement->KnockBack(intensity, direction);
  if (damage > 0) GotHit(damage);
}

void PlayerController::PushBack(float intensity) {
  if (IsFlying()) playerMovement->PushBack(intensity);
}

void PlayerController::PoisonPlayer(float time, bool shake) {
  if (!IsFlying()) return;
  poisonPlayer = true;
  skeletonAnimation->tint = kPoisonTint;
  if (shake) Globals::ShakeScreenFunc(object, 10, 0);
  After(*this, time, [this] {
    poisonPlayer = false;
    skeletonAnimation->tint = kWhite;
  });
}

void PlayerController::StartShooting() {
  // No health comes back while the trigger is held.
  canRegenHealth = false;
  weapon->SetShootMode(true);
}

void PlayerController::EndShooting() {
  canRegenHealth = true;
  weapon->SetShootMode(false);
  allowDryShot = true;
}

bool PlayerController::ConsumeEnergy(float energy) {
  // Only an empty gun refuses. With 1 left and a cost of 3 the shot is fired, the energy falls to
  // -2, and UpdateEnergyBar lifts it to 0.
  if (stats.energy <= 0) {
    RefuseShot();
    return false;
  }
  stats.energy -= stats.consumption * energy;
  if (stats.energy <= 0) OnGunEmptied();
  // Each shot starts the wait before the refill anew.
  energyCooldownDt = 0;
  allowDryShot = true;
  UpdateEnergyBar();
  return true;
}

void PlayerController::OnGunEmptied() {
  // Sets the flag and tests its old value in one step, so only the first emptying goes on to the
  // lesson below.
  if (std::exchange(globals.shootingEnergyTutorialExecuted, true)) return;
  FadeTo(Director().backgroundFadeLayer, 0, 0.2f).Play();
  globals.allowShoot = false;
  After(*this, 0.3f, [this] {
    weapon->SetShootMode(false);
    Observer::DispatchCustomEvent(events::kGunCoolDown);
  });
}

void PlayerController::RefuseShot() {
  // The first refused shot heats the gun and gives the large smoke; further ones only click, with
  // a small smoke, until allowDryShot is set again.
  if (std::exchange(allowDryShot, false)) {
    PlayGunHeat("gunHeatUp");
    ShowDryShotSmoke(2);
  } else {
    PlaySound(AudioType::Player, "empty");
    ShowDryShotSmoke(1);
  }
}

void PlayerController::ShowDryShotSmoke(float size) {
  // The smokes are a fixed pool, in which an inactive one is free. If all are in use, this shot
  // shows none.
  const auto free = std::ranges::find_if(dryShotSmokes, [](const Skeleton* smoke) { return !smoke->IsActive(); });
  if (free == dryShotSmokes.end()) return;
  Object& smoke = (*free)->object;
  smoke.SetPosition(Position() + Direction(RotationInDegrees()));
  // A plane heading at 90 degrees leaves the smoke unturned.
  smoke.SetRotation(RotationInDegrees() - 90);
  smoke.SetScale(size);
  smoke.SetActive(true);
  After(smoke, kDrySmokeSeconds, [&smoke] { smoke.SetActive(false); });
}

void PlayerController::ShootTutorialUpdate() {
  // From a cooldown of 0 the energy first rises at the 17th step: 16 steps make 0.144, still under
  // the delay of 0.15, and 17 make 0.153.
  if (!globals.allowShoot) RefillEnergy(kTutorialRefillStep);
}

void PlayerController::RefillEnergy(float seconds) {
  energyCooldownDt = Clamp01(energyCooldownDt + seconds);
  if (energyCooldownDt <= kRefillDelay) return;
  // The regen is an amount per step, so the time is turned into steps; the refill then does not
  // depend on the frame rate.
  stats.energy += stats.energyRegen * seconds * kStepsPerSecond;
  PlayGunHeat("gunHeatUpEnd");
  UpdateEnergyBar();
}

void PlayerController::PlayGunHeat(std::string_view animation) {
  // The refill asks for its animation again and again, which would otherwise keep restarting it.
  if (skeletonAnimation->CurrentAnimation(kGunHeatTrack) == animation) return;
  skeletonAnimation->Play(animation, kLoop, {.track = kGunHeatTrack, .mix = 0.2f});
}

void PlayerController::UpdateEnergyBar() {
  const auto capacity = static_cast<float>(Save().PlayerEnergy);
  // Berserk mode holds the gun at full, whatever was just spent.
  stats.energy = isBerzerkMode ? capacity : std::clamp(stats.energy, 0.0f, capacity);
}

void PlayerController::RegenerateHealth() {
  // The timer keeps running; a condition that fails only skips this second's healing.
  if (!globals.canRegenerateHealth || globals.allowShoot || !IsFlying() || !canRegenHealth) return;
  if (stats.health < stats.maxHealth) {
    stats.health += stats.regen;
    UpdateHealthBar();
    // The fraction is dropped: 2.7 shows as 2, and less than 1 shows no text, since DisplayHitText
    // leaves out 0.
    DisplayHitText(static_cast<int>(stats.regen));
    healthRegenAnimator->Play("Main");
  }
  // With 98 of 100 and a regen of 5, the health reaches 103 and is cut back to 100 here.
  if (stats.health > stats.maxHealth) {
    stats.health = stats.maxHealth;
    if (globals.isTutorial) Observer::DispatchCustomEvent(events::kHealthRegenComplete);
  }
}

void PlayerController::DisplayHitText(int value) {
  if (!IsFlying() || value == 0) return;
  const TextStyle style = theme::Display(1.7f, value > 0 ? kHealTextColor : kRed);
  Label& label = object.AddChild<Label>("HitText", Numbered("+", value), style);
  label.SetSorting(SortingLayer::kForeground);
  // The label destroys itself at the end of its one-second rise.
  MoveLocalBy(label, {RandomRange(-4, 4), 6}, 1).Ease(kInSine).Play().Call([&label] { label.object.Destroy(); });
}

void PlayerController::UpdateHealthBar() {
  const float percent = 100 * Fraction(stats.health, stats.maxHealth);
  healthBar->SetDisplayHealth(percent / 100);
  healthBar->SetActive(percent < 100 && !isDead && !globals.isMissionComplete);

  // Exactly 35 is not low, and neither is 0, so the smoke stops when the plane is destroyed.
  const bool low = percent > 0 && percent < kLowHealthPercent;
  // Acts only on a change, so that repeated updates do not start smoke that is already rising.
  if (low != lowHealthSmoke->IsEmitting()) low ? lowHealthSmoke->Play() : lowHealthSmoke->Stop();
  lowHealthSprite->SetActive(low && !globals.isMissionComplete);
  if (playerHud) playerHud->UpdateHealthBar(percent);
}

void PlayerController::DisableHealthBar() { healthBar->SetActive(false); }

}  // namespace ww
