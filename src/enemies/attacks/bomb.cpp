/*
 * Drops a bomb by its own simple physics: `Init` sets the starting motion, and each
 * `PhysicsUpdate` adds gravity, moves the bomb and tips it.
 */
#include "enemies/attacks/bomb.h"

#include "enemies/steering.h"

namespace ww {
namespace {
constexpr float kArmingSeconds = 0.2f;
constexpr float kReleaseAngle = 20;
constexpr float kTipPerSpeed = 7.5f;
constexpr float kSteepestFacingRight = -50;
constexpr float kSteepestFacingLeft = 70;
}  // namespace

Bomb& Bomb::Create(ObjectRef parent) {
  Assembly assembly;
  return Build<Bomb>("Bomb", parent, "enemy_shots/bomb");
}

void Bomb::Init() {
  // A bomb that has already hit is left untouched.
  if (hasHit) return;
  isCollidable = false;
  gravity = 0.005f;
  verticleVelocity = -0.03f;
  horizontalVelocity = 0;
  damage = 10;
  object.SetRotation(kReleaseAngle);
  EnemyMissile::Init();
  After(schedulerId, kArmingSeconds, [this] { isCollidable = true; });
}

void Bomb::PhysicsUpdate() {
  if (!scheduleUpdate) return;
  verticleVelocity -= gravity * kUnitsPerSpeed * kStepSeconds;
  object.Translate({horizontalVelocity, verticleVelocity});

  const float angle = AngleBetween(0, object.Rotation());
  // Negative while falling, so it lowers the angle when facing right and raises it when facing
  // left. At a velocity of -0.1 the tip is -0.75, which takes 20 degrees to 19.25 or to 20.75,
  // until the limit of -50 or 70 is reached.
  const float tip = kTipPerSpeed * verticleVelocity;
  object.SetRotation(object.Scale().x > 0 ? std::max(angle + tip, kSteepestFacingRight)
                                          : std::min(angle - tip, kSteepestFacingLeft));
}

}  // namespace ww
