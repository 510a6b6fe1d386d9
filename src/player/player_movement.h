#pragma once

#include <optional>

#include "engine/engine.h"
#include "player/input/player_input_actions.h"

namespace ww {

class FloatingJoystick;
class PlayerController;

/// The flight model. Thrust follows the movement input; the nose follows the mouse, the aim assist or that input.
/// Velocities are units per frame of 1/60 s.
class PlayerMovement : public Component {
 public:
  explicit PlayerMovement(PlayerController& player);

  bool GotMovementInput() const { return gotMovementInput; }

  void AddAcceleration(float dir, float speed);
  void KnockBack(float intensity, float dir) { AddAcceleration(dir, intensity); }
  /// Recoil, against the heading.
  void PushBack(float intensity);

  /// One step of turning towards `dir`, at the plane's turn rate.
  void RotatePlayer(float dir);
  /// Turns at once.
  void SetPlayerRotation(float dir);
  void SetSeeMouse(bool val) { enableRotation = val; }

  void PlayerDash();
  /// Throws the pilot out with that velocity, and lets him fall.
  void StartPlayerDeathMovement(float initX, float initY);

  /// The velocity.
  Vec2 acceleration;
  /// The heading of the nose, 0 to 360.
  float playerDir = 0;
  /// The heading of the movement input.
  float rotationDir = 0;
  Vec2 rightStickVector;
  bool inDash = false;
  bool allowDash = true;
  /// The mouse and the aim assist may turn the plane.
  bool enableRotation = true;

  Handle<FloatingJoystick> virtualJoystick;
  Handle<FloatingJoystick> rightJoystick;

 private:
  void OnCreate() override;
  void OnEnable() override { actions.Player.Enable(); }
  void OnDisable() override { actions.Player.Disable(); }
  void Start() override;
  void Update() override;

  void ChooseAssist();
  Vec2 ReadMovement() const;
  Vec2 ReadAimStick() const;
  float MouseDirection() const;
  std::optional<float> GetAssistDirection();
  std::optional<Vec2> FindAssistTarget(float stickDirection) const;
  void Turn(std::optional<float> assist);
  void Face(float dir);
  void CheckRotation(float dir);
  void LimitSpeed();
  void CheckBoundaries();
  void CheckFloorAndCeiling();
  void CheckSideWall(float wall, float inwards);
  void CheckWater();
  Routine PerformDash(float dir);
  Routine DeathMovementRoutine();
  void Fall();
  void Land();

  PlayerController& player;
  PlayerInputActions actions;
  Handle<Object> aimTarget;
  Vec2 movementVector;
  float maxSpeed = 0;
  float dashSpeed = 0;
  // The equipped plane's ratings, as factors.
  float speedRating = 1;
  float thrustRating = 1;
  float turnRating = 1;
  /// The aim stick fires, and snaps to enemies near where it points.
  bool semiAssist = false;
  bool gotMovementInput = false;
  bool isInWater = false;
};

}  // namespace ww
