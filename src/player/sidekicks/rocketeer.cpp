/*
 * Ties missile fire to the rig's animation: StartSidekick registers a listener for the "shoot"
 * event, and OnDisable drops it. Slowing the rig with timeScale therefore slows the rate of fire
 * too.
 */
#include "player/sidekicks/rocketeer.h"

#include "core/audio_manager.h"
#include "player/player_controller.h"
#include "player/weapons/player_missile.h"

namespace ww {
namespace {

constexpr float kAnimationSpeed = 0.7f;
constexpr float kDamagePerAttack = 3.5f;

}  // namespace

Rocketeer::Rocketeer() : Sidekick(SidekickType::Rockem) { sidekickSkeleton->timeScale = kAnimationSpeed; }

void Rocketeer::StartSidekick() {
  sidekickSkeleton->Play("select", kLoop);
  sidekickSkeleton->Queue("idle", kLoop);
  // Drops the listener of an earlier start, so that one event launches one missile.
  listener.Kill();
  sidekickSkeleton->OnEvent(listener, "shoot", [this] { Shoot(); });
}

void Rocketeer::Shoot() {
  if (!MayShoot()) return;
  PlaySound(AudioType::Player, "rocketeerShoot", 0.3f);
  PlayerMissile::Launch(Position(), player->stats.attack * kDamagePerAttack);
}

}  // namespace ww
