#pragma once

#include <string>
#include <vector>

namespace ww {

/// Loads every rig, picture sheet and atlas page of the current world, and checks each rig's "needs". Returns one
/// line for each fault.
std::vector<std::string> CheckBakedArt();

}  // namespace ww
