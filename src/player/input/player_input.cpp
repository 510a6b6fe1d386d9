/*
 * Passes the bound actions on to the plane, and holds back presses while time stands still. The
 * callbacks go by isGamePaused, which Update renews each frame along with the aim vector.
 */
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
  map.OnPress(action::kShoot, [this] { StartShooting(); });
  map.OnRelease(action::kShoot, [this] { EndShooting(); });
  map.OnPress(action::kDash, [this] { PerformDash(); });
  map.OnPress(action::kSpecialAbility, [this] { ActivateSpecialAbility(); });
}

void PlayerInput::StartShooting() {
  if (!isGamePaused && FireButtonWorks()) player.StartShooting();
}

void PlayerInput::EndShooting() {
  // No pause check here, unlike for the press: a button let go during a pause must still end the
  // firing.
  if (FireButtonWorks()) player.EndShooting();
}

void PlayerInput::PerformDash() {
  if (!isGamePaused) player.PerformDash();
}

void PlayerInput::ActivateSpecialAbility() {
  if (!isGamePaused) player.secondaryWeapon->ActivateSpecialAbility();
}

void PlayerInput::Update() {
  isGamePaused = TimeScale() == 0;
  // During a pause the plane keeps the last aim, and stick movements in a menu do not turn it.
  if (!isGamePaused) player.playerMovement->rightStickVector = actions.Player.Value(action::kAim);
}

}  // namespace ww
