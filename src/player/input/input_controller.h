#pragma once

#include "engine/engine.h"

namespace ww {

class PlayerController;

/// The on-screen controls of a mission. They are seen only while touch is the device in use, but are shown and hidden
/// whatever the device, so that the player may change over at any moment.
class InputController : public Component {
 public:
  static inline Handle<InputController> instance;

  /// On a canvas of its own, bound to that plane.
  static InputController& Create(PlayerController& player, int canvasOrder = 0);

  void ShowMobileControlsHud();
  void HideMobileControlsHud();
  void SetSpecialAbility(bool val);
  void SetSpecialGlow(bool val);
  void SetDash(bool val);
  /// The shoot button, or else the aim stick.
  void SetShoot(bool val);

  // The controls set no limits of their own: walls and the dash's rest are the flight model's.
  static bool CheckPlayerBoundaries() { return true; }
  static bool CanDash() { return true; }

  /// The plane may dash in this mission.
  bool dashUnlocked = false;
  /// Whether the coming mission lets the plane dash: the first won mission unlocks it.
  static bool IsDashUnlocked();

  // For the lessons; all start hidden.
  Object* leftDpadTutorialHand = nullptr;
  Object* rightDpadTutorialHand1 = nullptr;
  Object* dashTutorialHand = nullptr;
  Object* dashButtonGlow = nullptr;
  Object* enemyTarget = nullptr;

  // On the special button, for the HUD: the rear gun's icon, and the charge as a fill.
  Image* specialImage = nullptr;
  Image* specialButtonFill = nullptr;

 private:
  enum class Clock { kScaled, kUnscaled };

  void Start() override;

  void BuildSticks();
  void BuildButtons();
  void CreateAllEvents();
  void FollowDevice();
  /// The shoot button in assist mode, otherwise the aim stick.
  Object& FireControl() const;
  void PopIn(Object& control, Clock clock = Clock::kScaled);
  Sequence PopOut(Object& control, Clock clock = Clock::kScaled);
  void PopAway(Object& control, Clock clock = Clock::kScaled);

  Handle<PlayerController> player;
  /// The controls were called for while a pad was in use.
  bool showWhenPadLeaves = false;

  Object* touchLayer = nullptr;
  Object* padLayer = nullptr;
  Object* mobileControlsContainer = nullptr;
  Object* leftJoystickObj = nullptr;
  Object* rightJoystickObj = nullptr;
  PointerTarget* shootButton = nullptr;
  Object* dashButton = nullptr;
  Object* specialAbilityButtonMobile = nullptr;
  Object* specialAbilityButtonMobileGlow = nullptr;
  Object* specialAbilityButtonPS = nullptr;
  Object* specialAbilityButtonXbox = nullptr;
};

}  // namespace ww
