#pragma once

namespace ww {

/// The scene of every mission, the first flight and survival. It plays what `globals.gameType` and the save
/// record's `currentMission` name.
void BuildGameplayScene();

/// For quitting between a win and the opening of its chest: records the stars, the reward and the progress now.
/// At any other time it does nothing.
void SettleWonMission();

}  // namespace ww
