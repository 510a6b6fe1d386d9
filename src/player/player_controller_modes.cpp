/*
 * Switches the plane between its modes and shows each one: engine boost, berserk, dash, shooting,
 * idling and levelling up. Requests such as SetThrust, SetPlaneShoot and PerformDash check the
 * shared globals and then pick a state, while SetPlayerAnimation turns a pose into a skeleton
 * animation. A flip also starts a routine that mirrors the plane halfway and ends in ResumeState.
 * Berserk and levelling up both write to stats, whose speed and turnSpeed PlayerMovement reads
 * each frame.
 */
#include "core/audio_manager.h"
#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "core/mission/game_shared_data.h"
#include "mission_ui/tutorial/controls_tutorial_manager.h"
#include "player/input/input_controller.h"
#include "player/player_controller.h"
#include "player/player_movement.h"
#include "player/player_states.h"
#include "player/sidekicks/sidekick.h"
#include "player/weapons/weapon.h"

namespace ww {
namespace {

constexpr float kBoostScale = 4;
constexpr float kBoostSeconds = 0.15f;

constexpr float kBerserkSeconds = 10;
constexpr float kBerserkAgility = 1.5f;
constexpr float kBerserkAttackSpeed = 4;

constexpr float kLevelUpSeconds = 0.75f;

// A looping animation has no end to wait for, so a timer hides the effect, however long the
// animation is.
void ShowBriefly(Skeleton& effect, std::string_view animation, Playback playback, float speed) {
  effect.SetActive(true);
  effect.Play(animation, playback, {.speed = speed});
  After(effect, kLevelUpSeconds, [&effect] { effect.SetActive(false); });
}

}  // namespace

void PlayerController::FollowThrust() {
  // In the victory fly-out the director works the engine.
  if (globals.isMissionComplete && globals.resetControls) return;
  if (playerMovement->GotMovementInput() != isBoostOn) TurnOnBoost(!isBoostOn, true);
}

void PlayerController::TurnOnBoost(bool val, bool shake) {
  if (!IsFlying()) return HideBoost();
  // exchange stores the new value and hands back the old one, so a repeated request ends here and
  // does not restart the tween or the loop sound.
  if (std::exchange(isBoostOn, val) == val) return;
  if (val) return ShowBoost(shake);
  StopSound("planeBoostLoop");
  HideBoost();
}

void PlayerController::ShowBoost(bool shake) {
  boostStartingParticle->Play();
  // A shrink from HideBoost may still be running and would pull against the growth.
  boostTween.Kill();
  boostTransform->SetActive(true);
  ScaleTo(boostTransform, kBoostScale, kBoostSeconds).Play(boostTween);
  if (shake) Director().ShakeCamera(0.25f, 3);
  PlaySound(AudioType::Player, "playerBoostStart", 0.15f);
  PlaySound(AudioType::Loop, "planeBoostLoop", 0.25f);
}

void PlayerController::HideBoost() {
  boostTween.Kill();
  // The object is switched off only once the flame has shrunk; doing it at once would cut the
  // tween out of sight.
  ScaleTo(boostTransform, 0, kBoostSeconds).Play(boostTween).Call([this] { boostTransform->SetActive(false); });
}

void PlayerController::EnterBerzerkMode() {
  if (!globals.canBerserk) return;
  // Comes before the flying check, so the lesson moves on even when the plane cannot go berserk at
  // this moment.
  if (globals.isFTUETutorial) Director().controlsTutorialManager->ChangeState(TutorialState::Exit_Berserk_Mode);
  if (!IsFlying()) return;

  Audio().PlayMusic(RandomValue() < 0.5f ? Track::berserk_mode_1 : Track::berserk_mode_2, true, 1);
  berserkSkeleton->Play("berserk", kLoop, {.speed = 2});
  ShowBerserk(true);
  isBerzerkMode = true;
  // Speed and turn speed are overwritten and later go back to 1, but attack speed is added to and
  // later subtracted from. An attack speed of 2 becomes 6 and returns to 2, and an upgrade gained
  // in between is kept.
  stats.turnSpeed = stats.speed = kBerserkAgility;
  stats.attackSpeed += kBerserkAttackSpeed;
  UpdateEnergyBar();
  After(*this, kBerserkSeconds, [this] { ExitBerzerkMode(); });
}

// Undoes one EnterBerzerkMode. It does not look at isBerzerkMode before subtracting the attack
// speed, so each call needs an entry of its own.
void PlayerController::ExitBerzerkMode() {
  isBerzerkMode = false;
  stats.turnSpeed = stats.speed = 1;
  stats.attackSpeed -= kBerserkAttackSpeed;
  ShowBerserk(false);
}

// The aura carries its own sky as a child, so the normal background gives way while the aura is
// shown.
void PlayerController::ShowBerserk(bool shown) {
  berzerkTrail->emitting = shown;
  berserkSkeleton->SetActive(shown);
  shown ? Director().HideBackground() : Director().EnableBackground();
}

void PlayerController::EndDashLesson() {
  // The saved 1 marks a lesson that is waiting for a dash. It is cleared below, so later dashes
  // leave the time scale alone.
  if (Saved().GetInt(keys::kDashTutorial2) != 1) return;
  SetTimeScale(1);
  InputController::instance->dashButtonGlow->SetActive(false);
  InputController::instance->dashTutorialHand->SetActive(false);
  Saved().SetInt(keys::kDashTutorial2, 0);
}

void PlayerController::PerformDash() {
  // Ends the lesson before the checks, so the time scale returns to 1 even if this dash is then
  // refused.
  EndDashLesson();
  if (!IsFlying() || isDead || !playerMovement->allowDash || !InputController::instance->dashUnlocked) return;
  // A dash follows the movement input, so without any there is no direction to take.
  if (globals.resetControls || globals.lockPlayerMovementForTutorial || !playerMovement->GotMovementInput()) return;
  // Inside the class the bare name PlayerDash finds the method, so the state type needs its
  // namespace.
  if (stateMachine->IsIn<PlayerFlying>() || stateMachine->IsIn<PlayerShoot>()) SetState<ww::PlayerDash>();
}

void PlayerController::PlayerDash() {
  playerMovement->PlayerDash();
  PlaySound(AudioType::Player, "playerBoostStart");
  // The streak is a quarter turn away from the heading: a rotationDir of 0 turns it to 90.
  dashAnimator->object.SetRotation(playerMovement->rotationDir + 90);
  dashAnimator->Play("Main");
}

void PlayerController::SetPlaneIdle() { thrust ? SetState<PlayerFlying>() : SetState<PlayerIdle>(); }

void PlayerController::SetPlaneShoot() {
  if (!globals.disableShooting) SetState<PlayerShoot>();
}

void PlayerController::SetThrust(bool val) {
  thrust = val;
  // While shooting is allowed the state stays as it is, and the new thrust waits for the next
  // SetPlaneIdle.
  if (!globals.allowShoot) SetPlaneIdle();
}

// Goes by the input of this moment, not by the state before the flip or dash, since fire or
// movement may have changed meanwhile.
void PlayerController::ResumeState() {
  if (IsShooting()) return SetState<PlayerShoot>();
  playerMovement->GotMovementInput() ? SetState<PlayerFlying>() : SetState<PlayerIdle>();
}

void PlayerController::SetPlayerAnimation(PlayerAnimation anim, float mixDuration) {
  // Stored before SetAnimation runs, because that method reads currentAnimation to tell whether a
  // flip has begun.
  const PlayerAnimation previous = std::exchange(currentAnimation, anim);
  if (anim == previous) return;
  // Planes count from 0 but their animations from 1: planeIndex 2 asks for number 3.
  const auto ofPlane = [this](std::string_view name) { return Numbered(name, planeIndex + 1); };

  switch (anim) {
    case PlayerAnimation::None: return;
    case PlayerAnimation::Idle: return SetAnimation(ofPlane("idle"), kLoop, mixDuration);
    case PlayerAnimation::Flying: return SetAnimation(ofPlane("flying"), kLoop, mixDuration);
    case PlayerAnimation::Flip: return SetAnimation(ofPlane("flip"), kOnce, mixDuration);
    case PlayerAnimation::Dash: return SetAnimation(ofPlane("dash"), kOnce, mixDuration);
    case PlayerAnimation::Shoot: break;
  }

  if (weapon->gunType == FrontGunType::Plasma || weapon->gunType == FrontGunType::Rocket) {
    SetAnimation("plasmaShooting", kLoop, mixDuration);
  } else if (weapon->gunType != FrontGunType::Laser) {
    SetAnimation(ofPlane("shooting") + "b", kLoop, mixDuration);
  } else if (previous == PlayerAnimation::Flip || previous == PlayerAnimation::Dash) {
    // The laser keeps the animation that it finds, but these two would leave the propeller standing.
    SetAnimation(ofPlane("flying"), kLoop, mixDuration);
  }
}

void PlayerController::SetAnimation(std::string_view animationName, Playback playback, float mixDuration) {
  skeletonAnimation->Play(animationName, playback, {.mix = mixDuration});
  if (currentAnimation != PlayerAnimation::Flip) return;
  // Two flips running together would mirror the plane twice and leave it as it was.
  flipRoutine.Kill();
  Run(CompleteFlipAnimation(skeletonAnimation->Duration(animationName)), flipRoutine);
}

Routine PlayerController::CompleteFlipAnimation(float duration) {
  co_await Seconds{duration / 2};
  // Mirrored at the midpoint, so a flip of 0.5 seconds changes sides after 0.25.
  // PlayerMovement::CheckRotation compares this sign with the heading.
  skeletonAnimation->object.SetScaleY(-GetPlaneScale());
  co_await Seconds{duration / 2};
  ResumeState();
}

void PlayerController::SetSideKickShoot(bool on) {
  ForEachLive(Pools().sidekicksList,
              [on](Sidekick& sidekick) { sidekick.sidekickSkeleton->Play(on ? "idle" : "menuIdle", kLoop); });
}

void PlayerController::SetMusicParticle(bool on) { musicParticle->SetActive(on); }

void PlayerController::PlayMechParticle() { mechParticle->Play(); }

void PlayerController::LevelUp() {
  PlaySound(AudioType::Player, "levelUp");
  FileHandler& save = Save();
  // Uses the level before it rises: leaving level 3 gives 3 * 3 * 100 + 300 = 1200.
  save.xpRequiredThisLevel = save.playerLevel * save.playerLevel * 100 + 300;
  save.playerXP = 0;
  ++save.playerLevel;
  ++globals.didLevelUp;
  // The first flight's level is only lent: whoever quits it must not come back with it.
  if (!IsFirstFlight()) {
    Saved().SetInt(keys::kPlayerLevel, save.playerLevel);
    Saved().SetInt(keys::kPlayerXP, save.playerXP);
    Saved().SetInt(keys::kTotalXP, save.totalXP);
  }
  // Must follow the increment, because the health gain includes the new level.
  RaiseStats();

  ShowBriefly(*shopGlowSkeleton, "upgradeGlow", kLoop, 0.5f);
  ShowBriefly(*effectsSkeleton, "levelUp", kOnce, 1);
}

void PlayerController::RaiseStats() {
  const PList& design = Design().GetPlayerData()["Stats"];
  FileHandler& save = Save();
  save.PlayerAttack += static_cast<int>(design["attack"].Float("multiplier"));
  save.PlayerArmor += 1;
  // The multiplier loses its fraction, then the level is added: 10.8 at level 4 gives 10 + 4 = 14.
  save.PlayerHealth += static_cast<int>(design["health"].Float("multiplier")) + save.playerLevel;
  Saved().SetInt(keys::kPlayerAttack, save.PlayerAttack);
  Saved().SetInt(keys::kPlayerArmor, save.PlayerArmor);
  Saved().SetInt(keys::kPlayerHealth, save.PlayerHealth);

  // Taken before maxHealth changes, so the plane keeps its share of health: 50 of 100 becomes 60
  // of 120. The cap at 1 stops health above the maximum from being scaled up.
  const float healthLeft = std::min(Fraction(stats.health, stats.maxHealth), 1.0f);
  stats.attack = static_cast<float>(save.PlayerAttack);
  stats.armor = static_cast<float>(save.PlayerArmor);
  stats.maxHealth = static_cast<float>(save.PlayerHealth);
  stats.health = healthLeft * stats.maxHealth;
  UpdateHealthBar();
}

}  // namespace ww
