/*
 * Sets the stored mission and the game type that its record calls for.
 */
#include "driving/shortcuts.h"

#include "core/data/game_data.h"
#include "core/globals.h"
#include "core/mission/mission_type.h"

namespace ww {

void ChooseMission(int mission) {
  const PList& record = Design().GetMissions(mission);
  const bool hasBoss = ReadMissionType(record) == MissionType::Boss;
  globals.gameType = hasBoss ? GameType::Arena : GameType::Training;
  Save().currentMission = mission;
  // Only boss missions carry an event; others leave the stored one unchanged.
  if (hasBoss) Save().currentEvent = record.Int("Boss Number");
}

}  // namespace ww
