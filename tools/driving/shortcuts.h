#pragma once

// Ways past the menus, for setting a stage.
namespace ww {

/// Leaves the save as the map's panel would, so that the gameplay scene plays that mission.
void ChooseMission(int mission);

}  // namespace ww
