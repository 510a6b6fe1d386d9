#pragma once

#include "engine/engine.h"
#include "player/input/player_input_actions.h"

namespace ww {

class PlayerController;

/// Connects the keyboard's, mouse's and pad's fire, dash, special and aim controls to the plane.
class PlayerInput : public Component {
 public:
  explicit PlayerInput(PlayerController& player);

 private:
  void OnEnable() override { actions.Player.Enable(); }
  void OnDisable() override { actions.Player.Disable(); }
  void Update() override;

  void StartShooting();
  void EndShooting();
  void PerformDash();
  void ActivateSpecialAbility();

  PlayerController& player;
  PlayerInputActions actions;
  /// As of the last frame, so that the press which closes a menu does not reach the plane.
  bool isGamePaused = false;
};

}  // namespace ww
