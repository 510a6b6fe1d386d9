/*
 * Plays the crosshairs' whole life as one sequence, so the caller need neither time nor remove
 * them.
 */
#include "bosses/tomas/target_marker.h"

namespace ww {
namespace {
constexpr Vec2 kGrowth{5, 5};
constexpr float kGrowSeconds = 1;
/// It begins to fade this long before the missile lands.
constexpr float kFadeLead = 0.25f;
}  // namespace

TargetMarker& TargetMarker::Create(Vec2 at, float flightSeconds) {
  Assembly assembly;
  TargetMarker& marker = NewObject("TargetMarker").Add<TargetMarker>();
  Skeleton& sight = marker.object.Add<Skeleton>("tomas_marker", "idle");
  sight.SetSorting(SortingLayer::kEnemies, -10);
  marker.SetPosition(at);
  // For a flight of one second: full size at 1, fading from 1.95, gone at 2.25, just after the
  // landing at 2.2.
  Sequence(marker)
      .Then(ScaleBy(marker, kGrowth, kGrowSeconds))
      .Wait(kWarningSeconds - kGrowSeconds)
      .Wait(flightSeconds - kFadeLead)
      .Then(FadeTo(&sight, 0, 0.3f))
      .Call([&marker] { marker.object.Destroy(); });
  return marker;
}

}  // namespace ww
