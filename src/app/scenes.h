#pragma once

#include <vector>

#include "engine/scene/world.h"

namespace ww {

/// In the order of their indices.
std::vector<SceneDefinition> SceneTable();

}  // namespace ww
