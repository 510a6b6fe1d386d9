/*
 * Builds looping effects as children of the object they are given. Flame and thruster share
 * `AddLoop` and differ in rig and sorting order, while smoke is a particle emitter with settings
 * of its own.
 */
#include "enemies/attacks/enemy_effects.h"

namespace ww {
namespace {
// `rig` also names the new object, and it must have the animation "idle". The position is relative
// to the parent.
Skeleton& AddLoop(ObjectRef parent, std::string_view rig, Vec2 localPosition, float scale, int sortingOrder) {
  Skeleton& effect = NewObject(rig, parent).Add<Skeleton>(rig, "idle");
  effect.SetSorting(SortingLayer::kEnemies, sortingOrder);
  effect.object.SetLocalPosition(localPosition);
  effect.object.SetScale(scale);
  return effect;
}
}  // namespace

Skeleton& AddFlame(ObjectRef parent, Vec2 localPosition, float scale) {
  return AddLoop(parent, "enemy_fire", localPosition, scale, 1);
}

Skeleton& AddThruster(ObjectRef parent, Vec2 nozzle, float scale) {
  return AddLoop(parent, "enemy_thruster", nozzle, scale, -1);
}

Particles& AddSmoke(ObjectRef parent, float puffWidth, Color color) {
  // `puffWidth` is the upper end of the starting size: 1 gives puffs of 0.7 to 1. At 22 a second,
  // each living 0.5 to 0.8 seconds, some 11 to 18 are alive at once. Start and end share one
  // colour, so a puff fades without changing hue.
  Particles& smoke = NewObject("Smoke", parent)
                         .Add<Particles>(ParticleSettings{.picture = "enemy_shots/puff",
                                                          .perSecond = 22,
                                                          .lifetime = {0.5f, 0.8f},
                                                          .size = {puffWidth * 0.7f, puffWidth},
                                                          .growth = 2,
                                                          .speed = {0.1f, 0.5f},
                                                          .spin = {-60, 60},
                                                          .gravity = {0, 1},
                                                          .startColor = color,
                                                          .endColor = color.WithAlpha(0)});
  // One step behind the thruster, which is at -1.
  smoke.SetSorting(SortingLayer::kEnemies, -2);
  return smoke;
}

}  // namespace ww
