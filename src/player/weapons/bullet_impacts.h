#pragma once

#include "engine/engine.h"

namespace ww {

/// A blue burst, with a great ball of plasma collapsing into it. Nothing is shown when the pools have no burst free.
void ShowImplosion(Vec2 position);

}  // namespace ww
