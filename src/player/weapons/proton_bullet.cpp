/*
 * Moves a bullet round a followed object at a fixed radius, by setting its position anew each
 * frame. Init must name the object first; without one, or once its handle is empty, the bullet
 * stays where it is.
 */
#include "player/weapons/proton_bullet.h"

#include "player/weapons/gun_effects.h"

namespace ww {
namespace {

constexpr float kRadius = 100_pt;
constexpr float kDegreesPerFrame = 2;
constexpr float kDamage = 50;

}  // namespace

ProtonBullet& ProtonBullet::Create(ObjectRef parent) {
  Assembly assembly;
  ProtonBullet& bullet = NewObject("ProtonBullet", parent).Add<ProtonBullet>();
  bullet.AddGraphics();
  return bullet;
}

void ProtonBullet::Init(ObjectRef followed) {
  player = followed.Get();
  reactToWater = false;
  damage = kDamage;
  bulletRotation = 0;
  SetSpriteFrame(shot_art::kProton);
}

void ProtonBullet::Update() {
  if (!player) return;
  SetPosition(player->Position().xy() + Direction(bulletRotation) * kRadius);
  // Scaled by time, so the speed does not depend on the frame rate: a full circle takes 180
  // nominal steps.
  bulletRotation += kDegreesPerFrame * DeltaTime() * kStepsPerSecond;
}

}  // namespace ww
