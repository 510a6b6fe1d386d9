#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/data/attributes.h"
#include "core/state_machine.h"
#include "engine/engine.h"

namespace ww {

class HealthBar;
class PlayerHud;
class PlayerMovement;
class PlayerPowerUp;
class SecondaryWeapon;
class Weapon;

inline constexpr float kPlaneScale = 0.21f;

/// The player's plane: its stats, health and gun energy, its body animation, and how it looks when hurt or healed.
/// Its stats exist from its creation; its other components start after the mission director.
class PlayerController : public Component {
 public:
  /// A destroyed plane's pilot goes through BEFORECHUTE (falling) to DEATHDROP (down).
  enum PLAYERMODE {
    PLAYER_MODE_FLYING,
    PLAYER_MODE_DEATHDROP,
    PLAYER_MODE_DEAD,
    PLAYER_MODE_BEFORECHUTE,
    PLAYER_MODE_ENDMISSION,
  };
  enum class PlayerAnimation { None, Idle, Flying, Flip, Dash, Shoot };

  /// The whole plane, with flight model, guns, power-ups and input. The scene then sets `playerHud`.
  static PlayerController& Create(ObjectRef parent = nullptr);

  bool IsFlying() const { return Mode == PLAYER_MODE_FLYING; }
  bool IsShooting() const;
  bool IsInBerzerk() const { return isBerzerkMode; }
  bool GetThrust() const { return thrust; }
  /// 1 when it faces right, -1 when it faces left.
  float GetPlaneScale() const { return skeletonAnimation->object.Scale().y; }
  /// Where the nose points, 0 to 360.
  float RotationInDegrees() const;
  /// The velocity, in units per frame.
  Vec2 Acceleration() const;
  /// "Idle", "Flying", "Flip", "Dash", "Shoot" or "Death".
  std::string_view State() const;

  // Damage and forces. None acts once the plane is destroyed.
  /// The only way that health falls. `forceDeath` gets through a dash and berserk mode.
  void GotHit(float damage, bool playHitSound = false, bool forceDeath = false);
  void Knockback(float direction, float intensity, float damage);
  /// Recoil.
  void PushBack(float intensity);
  void PoisonPlayer(float time, bool shake);

  // The controls.
  void StartShooting();
  void EndShooting();
  void PerformDash();

  /// Whether the shot may be fired. The one that empties the gun still is.
  bool ConsumeEnergy(float energy);
  void UpdateEnergyBar();
  void SetTutorialCooldownUpdate(bool val) { isTutorialGunCooldownUpdate = val; }
  /// One step of refilling the gun, of the same size even while time stands still.
  void ShootTutorialUpdate();

  void RegenerateHealth();
  void DisplayHitText(int value);
  void UpdateHealthBar();
  void DisableHealthBar();

  void TurnOnBoost(bool val, bool shake);
  void EnterBerzerkMode();
  void ExitBerzerkMode();
  void LevelUp();
  void SetSideKickShoot(bool on);
  void SetMusicParticle(bool on);
  void PlayMechParticle();

  // The body animation and its states.
  template <class T>
  void SetState() {
    stateMachine->SetState<T>();
  }
  void SetPlaneIdle();
  void SetPlaneShoot();
  void SetThrust(bool val);
  /// Enters the shooting, flying or idle state, whichever suits the controls.
  void ResumeState();
  void SetPlayerAnimation(PlayerAnimation anim, float mixDuration = 0.25f);
  /// Starts the dash itself, for the dash state.
  void PlayerDash();

  Attributes stats;
  PLAYERMODE Mode = PLAYER_MODE_FLYING;
  float attackSpeedMultiplier = 1;
  bool isDead = false;
  /// False while a dash shields it: hit tests then leave it out.
  bool canHit = true;
  bool isBerzerkMode = false;
  /// The poison's tint is on.
  bool poisonPlayer = false;
  bool isBoostOn = false;
  /// Refills the gun even while time stands still.
  bool isTutorialGunCooldownUpdate = false;
  // Debug switches, as in `Globals`.
  bool dontDie = false;
  bool dieQuick = false;

  Skeleton* skeletonAnimation = nullptr;
  PlayerMovement* playerMovement = nullptr;
  Weapon* weapon = nullptr;
  SecondaryWeapon* secondaryWeapon = nullptr;
  PlayerPowerUp* playerPowerUp = nullptr;
  /// The streak of the victory fly-out; hidden, at scale 0.
  Object* dashSmall = nullptr;
  /// Reddens the screen's edges while health is low.
  Handle<Object> lowHealthSprite;
  /// May be absent.
  Handle<PlayerHud> playerHud;

  /// For other systems' timers about the plane.
  TweenId tweenId;

 private:
  void OnCreate() override;
  void Update() override;

  void AddEngineEffects();
  void AddStatusEffects();
  void InitStats();
  void PlayGunHeat(std::string_view animation);
  bool IsImmune(float damage, bool forceDeath) const;
  void Die();
  /// The dash lesson all but stops time until the player dashes, or is shot down.
  static void EndDashLesson();
  void RefillEnergy(float seconds);
  void OnGunEmptied();
  void RefuseShot();
  void ShowDryShotSmoke(float size);
  void FollowThrust();
  void ShowBoost(bool shake);
  void HideBoost();
  void ShowBerserk(bool shown);
  void RaiseStats();
  void SetAnimation(std::string_view animationName, Playback playback, float mixDuration);
  Routine CompleteFlipAnimation(float duration);

  std::unique_ptr<StateMachine> stateMachine;
  PlayerAnimation currentAnimation = PlayerAnimation::None;
  int planeIndex = 0;
  float energyCooldownDt = 0;
  bool thrust = false;
  bool allowDryShot = true;
  bool canRegenHealth = true;

  HealthBar* healthBar = nullptr;
  Skeleton* berserkSkeleton = nullptr;
  Skeleton* shopGlowSkeleton = nullptr;
  Skeleton* effectsSkeleton = nullptr;
  Skeleton* dashAnimator = nullptr;
  Skeleton* healthRegenAnimator = nullptr;
  Object* boostTransform = nullptr;
  Object* musicParticle = nullptr;
  Trail* berzerkTrail = nullptr;
  Particles* mechParticle = nullptr;
  Particles* lowHealthSmoke = nullptr;
  Particles* boostStartingParticle = nullptr;
  std::vector<Handle<Skeleton>> dryShotSmokes;

  TweenId boostTween;
  TweenId flipRoutine;
};

}  // namespace ww
