#include "player/input/player_input.h"

#include "core/globals.h"
#include "player/player_controller.h"
#include "player/player_movement.h"
#include "player/weapons/secondary_weapon.h"

namespace ww {
namespace {

/// On a pad without assist mode it is the aim stick that fires.
bool FireButtonWorks() { return !globals.isJoystickConnected || globals.isAssistMode; }

}  // namespace

PlayerInput::PlayerInput(PlayerController& player) : player(player) {
  ActionSet& map = actions.Player;
  map.OnPress(action::kShoot, [this, &player] {
    if (!isGamePaused && FireButtonWorks()) player.StartShooting();
  });
  map.OnRelease(action::kShoot, [&player] {
    if (FireButtonWorks()) player.EndShooting();
  });
  map.OnPress(action::kDash, [this, &player] {
    if (!isGamePaused) player.PerformDash();
  });
  map.OnPress(action::kSpecialAbility, [this, &player] {
    if (!isGamePaused) player.secondaryWeapon->ActivateSpecialAbility();
  });
}

void PlayerInput::Update() {
  isGamePaused = TimeScale() == 0;
  if (!isGamePaused) player.playerMovement->rightStickVector = actions.Player.Value(action::kAim);
}

}  // namespace ww
