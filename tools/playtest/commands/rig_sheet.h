#pragma once

#include <string>

namespace ww {

class World;

/// Saves `folder`/NAME.png for the rig called `name` (its bones, each skin, and each animation at several moments,
/// with events and hit shapes marked) and NAME.pics.png for the picture sheet. "all" draws every one. An unknown name
/// is a miss. The world must be empty.
void SaveRigSheets(World& world, const std::string& name, const std::string& folder);

}  // namespace ww
