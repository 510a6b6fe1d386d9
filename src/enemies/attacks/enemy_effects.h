#pragma once

#include "engine/engine.h"

// Fire and smoke to hang on enemies and their missiles. Each is a child of its own, shown from the start.
namespace ww {

/// A fire with its tail up, 1.4 wide at scale 1, in front of the enemies.
Skeleton& AddFlame(ObjectRef parent, Vec2 localPosition, float scale);
/// An engine's flame that trails along -x, 0.9 long at scale 1, behind the enemies that fly.
Skeleton& AddThruster(ObjectRef parent, Vec2 nozzle, float scale);
/// Puffs that are left behind in the world.
Particles& AddSmoke(ObjectRef parent, float puffWidth, Color color = Color::Hex(0x4a3460, 0.8f));

}  // namespace ww
