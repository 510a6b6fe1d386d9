/*
 * Grants the plane its bonuses on arrival, in Start, so they do not wait for StartSidekick, which
 * only changes the animation.
 */
#include "player/sidekicks/strummel.h"

#include "player/player_controller.h"

namespace ww {
namespace {

constexpr float kFireRate = 1.1f;
constexpr float kExtraEnergyRegen = 0.35f;

}  // namespace

void Strummel::Start() {
  Sidekick::Start();
  player->attackSpeedMultiplier = kFireRate;
  // Added, where the multiplier above is set, so a second Strummel would raise it again.
  player->stats.energyRegen += kExtraEnergyRegen;
  player->SetMusicParticle(true);
}

void Strummel::StartSidekick() { sidekickSkeleton->Play("idle", kLoop); }

}  // namespace ww
