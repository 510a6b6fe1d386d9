#pragma once

namespace ww {

/// The scene of every mission, the first flight and survival. It plays what `globals.gameType` and the save
/// record's `currentMission` name.
void BuildGameplayScene();

}  // namespace ww
