#pragma once

#include "engine/scene/world.h"

namespace ww {

/// The random source of scenery and effects, whose draws cannot change the course of a fight.
inline Random& Cosmetic() { return World::Current().cosmetics; }

}  // namespace ww
