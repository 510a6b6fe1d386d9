/*
 * Moves a pickup in two ways: a one-second tween throws it out, and `Update` pulls it in once the
 * plane is near.
 */
#include "core/pickups/pickup.h"

#include "core/audio_manager.h"
#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "player/player_controller.h"

namespace ww {
namespace {

constexpr float kBurstSeconds = 1;
constexpr float kMagnetRangeSquared = 11.820563f;
constexpr float kTutorialMagnetRangeSquared = 10.66263f;

}  // namespace

void Pickup::Burst(Vec2 from, float degrees, float distance) {
  follow = false;
  scheduleUpdate = true;
  SetPosition(from);
  // Turns clockwise-from-up into an angle from +x: 0 becomes 90, 90 becomes 0.
  MoveBy(*this, Direction(90 - degrees) * distance, kBurstSeconds).Ease(kOutExpo).Play(dropId);
}

void Pickup::MarkCollected() {
  if (!std::exchange(isCollected, true)) PlaySound(AudioType::Menu, "coinCollected");
}

void Pickup::Update() {
  if (!scheduleUpdate) return;
  const Vec2 toPlane = Plane().Position() - Position();
  if (follow) {
    // The step shrinks with the gap: at 60 frames a second, speed 8 covers about 13% of it each
    // frame.
    object.Translate(toPlane * (speed * DeltaTime()));
  } else {
    // Compares squares, so 11.82 means about 3.44 units. Once set, `follow` holds until the next
    // `Burst`.
    follow = LengthSquared(toPlane) < (globals.isFTUETutorial ? kTutorialMagnetRangeSquared : kMagnetRangeSquared);
  }
}

}  // namespace ww
