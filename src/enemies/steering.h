#pragma once

#include "engine/engine.h"

// Ways of moving that enemies, missiles and bosses share. Headings are degrees, anticlockwise from +x.
namespace ww {

/// World units a second, for a speed of one point per frame.
constexpr float kPointsPerFrame = 60_pt;
/// World units a second for one unit of a `speed` stat, in the kinds that do not count in points per frame.
constexpr float kUnitsPerSpeed = 0.6f;

Vec2 PlayerPosition();
/// The heading from that point to the plane, within [0, 360).
float AimAtPlayer(Vec2 from);
/// Whether the plane lies less than `halfAngle` off the object's +x.
bool FacesPlayer(const Object& object, float halfAngle);
bool IsPlayerFlying();

/// Turns the short way by at most `maxDegrees`, and lands on the heading.
void TurnTowards(Object& object, float heading, float maxDegrees);
/// How a plane turns: `degreesPerSecond` the short way, snapping only within a degree a frame, so it weaves a little.
void BankTowards(Object& object, float heading, float degreesPerSecond);
/// Mirrors art that points along +x so that it is never upside down.
void KeepUpright(Object& object, float scale);

/// Cruises to and fro across the plane's x, turning `reach` beyond it.
struct Patrol {
  /// Moves by `distance`; true when it has just turned round.
  bool Advance(Object& object, float distance);
  /// -1 or 1.
  float Side() const { return movingLeft ? -1.0f : 1.0f; }

  float reach = 0;
  bool turnsAtWalls = false;
  bool movingLeft = false;
};

}  // namespace ww
