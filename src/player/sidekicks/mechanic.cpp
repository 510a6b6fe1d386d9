/*
 * Restores a part of the plane's health on a timer that StartSidekick starts. CheckHeal does
 * nothing at a tick where controls are being reset, the plane is not flying or its health is full;
 * the timer keeps running, so repairs resume at a later tick.
 */
#include "player/sidekicks/mechanic.h"

#include "core/globals.h"
#include "player/player_controller.h"
#include "player/weapons/gun_effects.h"

namespace ww {
namespace {

constexpr float kRepairPeriod = 3;
constexpr float kRepairShare = 0.05f;

}  // namespace

Mechanic::Mechanic()
    : Sidekick(SidekickType::Fixit), mechParticle(object.AddChild<Particles>("Sparks", RepairSparks())) {
  mechParticle.SetSorting(SortingLayer::kPlayer, 1);
}

void Mechanic::StartSidekick() {
  sidekickSkeleton->Play("idle", kLoop);
  healTimer.Kill();
  Every(healTimer, 0, kRepairPeriod, [this] { CheckHeal(); });
}

void Mechanic::CheckHeal() {
  Attributes& plane = player->stats;
  if (globals.resetControls || !player->IsFlying() || plane.health >= plane.maxHealth) return;
  sidekickSkeleton->PlayThenLoop("shoot", "idle");
  mechParticle.Play();

  // Cut to a whole number: a maximum of 150 gives 7.5, so 7 points, and one below 20 gives 0.
  const int heal = static_cast<int>(plane.maxHealth * kRepairShare);
  plane.health = std::min(plane.health + static_cast<float>(heal), plane.maxHealth);
  player->DisplayHitText(heal);
  player->PlayMechParticle();
  // Or the HUD would show the repair only at the next hit.
  player->UpdateHealthBar();
}

}  // namespace ww
