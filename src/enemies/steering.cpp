/*
 * Aims, turns and moves objects in relation to the player's plane. Each call makes at most one
 * step, so a long turn or a patrol takes repeated calls.
 */
#include "enemies/steering.h"

#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "player/player_controller.h"

namespace ww {

Vec2 PlayerPosition() { return Plane().Position(); }

float AimAtPlayer(Vec2 from) { return WrapDegrees(Heading(PlayerPosition() - from)); }

bool FacesPlayer(const Object& object, float halfAngle) {
  return std::abs(AngleBetween(object.Rotation(), AimAtPlayer(object.Position()))) < halfAngle;
}

bool IsPlayerFlying() { return Plane().IsFlying(); }

void TurnTowards(Object& object, float heading, float maxDegrees) {
  object.Rotate(std::clamp(AngleBetween(object.Rotation(), heading), -maxDegrees, maxDegrees));
}

void BankTowards(Object& object, float heading, float degreesPerSecond) {
  // A turn of a little more than a half circle is not yet worth reversing.
  constexpr float kLongestTurn = 200;
  constexpr float kSnapDegreesPerSecond = 60;

  // From rotation 10 to heading 350 the difference is 340, over 200, so it becomes -20; a
  // difference of 190 is left alone.
  float turn = WrapDegrees(heading) - object.Rotation();
  if (std::abs(turn) > kLongestTurn) turn -= std::copysign(360.0f, turn);
  const bool snaps = std::abs(turn) < kSnapDegreesPerSecond * DeltaTime();
  object.Rotate(snaps ? turn : std::copysign(degreesPerSecond * DeltaTime(), turn));
}

void KeepUpright(Object& object, float scale) {
  const bool headsRight = object.Rotation() < 90 || object.Rotation() > 270;
  object.SetScale({scale, headsRight ? scale : -scale});
}

bool Patrol::Advance(Object& object, float distance) {
  object.Translate({Side() * distance, 0});
  const float x = object.Position().x;
  const bool pastWall = movingLeft ? x < globals.LEFTBOUNDARY : x > globals.RIGHTBOUNDARY;
  // Side() makes the distance positive only past the plane in the direction of travel: at 6 beyond
  // with a reach of 5 it turns, and the flipped sign then keeps it from turning straight back.
  const bool turns = Side() * (x - PlayerPosition().x) > reach || (turnsAtWalls && pastWall);
  if (turns) movingLeft = !movingLeft;
  return turns;
}

}  // namespace ww
