#pragma once

#include "engine/engine.h"

namespace ww {

class PropObject;

/// One of the two stretches of cliff and falls, 0 or 1, that stand side by side right behind the play area.
PropObject& CreateWaterfallTile(ObjectRef parent, int index);

}  // namespace ww
