#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "engine/engine.h"

namespace ww {

class CustomButton;
class Sidekick;
class TutorialDialogue;

/// The lessons of the first flight, in the order they are given.
enum class TutorialState {
  none,
  Movement,
  Movement_Start,
  LockPlayerMovement,
  Shooting,
  Aim_Assist_Rotation,
  Aim_Assist_Settings,
  Health_Regen,
  Health_Regen_Complete,
  SpawnSidekicks,
  Start_Fight,
  Enter_Special_Ability_Mode,
  Activate_Special_Ability_Mode,
  Exit_Special_Ability_Mode,
  Pre_Berserk_Mode,
  Enter_Berserk_Mode,
  Exit_Berserk_Mode,
  Spawn_Mafia_Kitty,
  Spawn_Spider_Kat,
  EndTutorial,
  SkipTutorial,
};

/// Guides the first flight. Each step locks or frees some controls, shows a hint and sets up the next; the tower, the
/// hit resolver, the plane and the HUD ask for the steps that wait on the player.
class ControlsTutorialManager : public Component {
 public:
  static ControlsTutorialManager& Create(ObjectRef canvas);

  /// The kinds of enemy that the lessons bring on.
  static constexpr std::array<std::string_view, 2> kEnemies = {"DRANVIK2", "BALLOONENEMY"};

  /// In the first flight only.
  void Init();
  /// Ignored for the current step, and once the tutorial is over.
  void ChangeState(TutorialState state);

  TutorialState currentState = TutorialState::none;
  bool isLaserTowerDestroyed = false;
  CustomButton* skipButton = nullptr;

 private:
  static constexpr float kBrightenSeconds = 0.5f;

  struct Sidekicks {
    Handle<Sidekick> zidEdaru;
    Handle<Sidekick> rocketeer;
    Handle<Sidekick> strummel;
  };

  void Update() override;
  void LateUpdate() override;

  // The steps.
  void HoldFire();
  void TeachMovement();
  void LockMovement();
  void TeachShooting();
  void CelebrateTower();
  void TeachAimAssist();
  void MentionAimSettings();
  void TeachRegeneration();
  void FinishRegeneration();
  void SummonSidekicks();
  void IntroduceSidekicks(const Sidekicks& sidekicks);
  void ReleaseSidekicks(const Sidekicks& sidekicks);
  void StartFight();
  void ChargeSpecial();
  void TeachSpecial();
  void FinishSpecial();
  void SendBalloon();
  void TeachBerserk();
  void FinishBerserk();
  void SendMafiaKitty();
  void Skip();

  static void InitSideKick(Sidekick* sidekick);
  static void AddSidekicksAtOnce();
  static void FreeControls();
  void EndLessons();
  void RestoreRegeneration();
  void LevelPlane(float seconds);
  Sequence FadeOverlay(float alpha, float seconds);
  void Later(float seconds, Callback callback) { After(schedulerId, seconds, std::move(callback)); }
  /// Dropped if the player has moved on by then.
  void LaterInThisStep(float seconds, Callback callback);

  // Events.
  static void DispatchUnlessPad(std::initializer_list<std::string_view> names);
  void SpawnEvent();
  void OnGunCoolDown();
  void ShowEnergyMessage();
  void OnDeviceChange();

  // Hints of what to press.
  void CreateMovementControls();
  void CreateJoystickFirebutton();
  void CreateFTUESkipButton();
  bool IsTeachingMovement() const;
  void ShowHints();

  TutorialDialogue* td = nullptr;
  Sprite* blackOverlay = nullptr;
  Object* KeyBoardControlsObject = nullptr;
  Object* JoyStickObject = nullptr;
  Object* mouseControlObjects = nullptr;
  Object* padFireHint = nullptr;
  CustomButton* fireButtonPS = nullptr;
  CustomButton* fireButtonXbox = nullptr;
  Object* skipIndicatorController = nullptr;
  /// Beside the skip button: the key that does the same.
  Object* skipKeycap = nullptr;

  /// Set while the plane mends faster than it should.
  std::optional<float> originalPlayerRegen;
  bool playBegan = false;
  bool sidekicksSummoned = false;
  bool mafiaKittySpawned = false;
  TweenId tweenId;
  TweenId schedulerId;
  TweenId regenerationWatch;
};

}  // namespace ww
