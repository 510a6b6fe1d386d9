#include "player/player_states.h"

#include "core/audio_manager.h"
#include "core/globals.h"
#include "player/player_controller.h"
#include "player/player_movement.h"

namespace ww {
namespace {

using Animation = PlayerController::PlayerAnimation;

constexpr float kBailOutDrift = -3_pt;

/// The lower the plane, the harder the pilot is thrown up, so that his fall always takes a while.
/// In units per frame whatever the time scale: scaled up for slow motion, the throw would carry him off the screen.
float BailOutSpeed(float height) {
  if (height < 200_pt) return 20_pt;
  if (height < 400_pt) return 15_pt;
  if (height < 900_pt) return 12_pt;
  return height < 1400_pt ? 8_pt : 0;
}

}  // namespace

PlayerStateMachine::PlayerStateMachine(PlayerController& player) {
  AddState<PlayerIdle>(player);
  AddState<PlayerFlying>(player);
  AddState<PlayerFlip>(player);
  AddState<PlayerDash>(player);
  AddState<PlayerShoot>(player);
  AddState<PlayerDeath>(player);
}

void PlayerState::DidEnterWithPreviousState(State* /*previousState*/) {
  if (!player.isDead) Enter();
}

bool PlayerState::IsMoving() const { return player.playerMovement->GotMovementInput(); }

void PlayerIdle::Enter() { IsMoving() ? player.SetState<PlayerFlying>() : player.SetPlayerAnimation(Animation::Idle); }

void PlayerIdle::UpdateState() {
  if (player.IsShooting()) player.SetState<PlayerShoot>();
  if (IsMoving()) player.SetState<PlayerFlying>();
}

void PlayerFlying::Enter() {
  IsMoving() ? player.SetPlayerAnimation(Animation::Flying) : player.SetState<PlayerIdle>();
}

void PlayerFlying::UpdateState() {
  if (player.IsShooting()) player.SetState<PlayerShoot>();
  if (!IsMoving()) player.SetState<PlayerIdle>();
}

void PlayerFlip::Enter() { player.SetPlayerAnimation(Animation::Flip); }

void PlayerDash::Enter() { player.PlayerDash(); }

void PlayerShoot::Enter() { player.SetPlayerAnimation(Animation::Shoot); }

void PlayerShoot::UpdateState() { player.ResumeState(); }

void PlayerDeath::DidEnterWithPreviousState(State* /*previousState*/) {
  if (globals.isMissionComplete) return;

  // The pilot falls upright, so his facing moves from a mirror in y to one in x.
  Skeleton& body = *player.skeletonAnimation;
  player.object.SetScale({-kPlaneScale, kPlaneScale});
  body.object.SetRotation(0);
  body.object.SetScale({player.GetPlaneScale(), 1});
  body.SetSkin("default");
  body.Play("flyingUp", kLoop);
  for (const char* slot : {"wing1", "wing2", "pipe"}) body.ClearAttachment(slot);
  PlaySound(AudioType::Player, "playerBoostStart");
  player.DisableHealthBar();

  const float height = player.Position().y - Globals::LOWERBOUNDARY;
  player.playerMovement->StartPlayerDeathMovement(kBailOutDrift, BailOutSpeed(height));
}

}  // namespace ww
