/*
 * Aims and fires two guns along one shared shootAngle. Update refreshes the angle through Aim
 * while the sidekick follows its slot, and the "shoot" event, heard through listener, fires both
 * guns at whatever angle was set last.
 */
#include "player/sidekicks/zid_edaru.h"

#include "core/globals.h"
#include "player/player_controller.h"
#include "player/weapons/player_shot.h"

namespace ww {
namespace {

constexpr float kAimRange = 11;

}  // namespace

void ZidEdaru::StartSidekick() {
  sidekickSkeleton->Play("select", kLoop);
  sidekickSkeleton->Play("idle", kLoop);
  listener.Kill();
  sidekickSkeleton->OnEvent(listener, "shoot", [this] { Shoot(); });
}

void ZidEdaru::Update() {
  if (scheduleUpdate) Aim();
  SidekicksUpdate();
}

void ZidEdaru::Aim() {
  const Vec2 way = globals.nearestAliveEnemy - Position();
  // Beyond this range the old angle stays. Within it, mobileControls aims at the enemy itself;
  // otherwise the shots go the way the plane points.
  if (Length(way) < kAimRange) {
    shootAngle = globals.mobileControls ? WrapDegrees(Heading(way)) : player->RotationInDegrees();
  }
  Face(FacesLeft());
}

void ZidEdaru::Shoot() {
  if (!MayShoot()) return;
  FireFrom("gun1", 95, 3);
  FacesLeft() ? FireFrom("gun2", 120, 5) : FireFrom("gun2", 70, 3);
}

void ZidEdaru::FireFrom(std::string_view gun, float restAngle, float extraDamage) {
  Bone bone = sidekickSkeleton->FindBone(gun);
  // restAngle is the shot angle at which the bone needs no turn. Facing left the rig is mirrored,
  // so the sign flips: at 180 degrees gun1 gets (180 - 95) * -1 = -85.
  bone.SetRotation((shootAngle - restAngle) * (FacesLeft() ? -1 : 1));
  Bullet* bullet = Fire({.damage = player->stats.attack / 2 + extraDamage,
                         .from = Position() + (bone.WorldPosition() - Position()).xy() * object.Scale(),
                         .heading = shootAngle,
                         .range = 5000_pt,
                         .seconds = 4,
                         .scale = 0.5f});
  if (bullet) bullet->SetSpriteFrame("player_shots/pellet");
}

}  // namespace ww
