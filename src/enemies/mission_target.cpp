/*
 * Gives mission enemies their shared footing: standing on the lower boundary, being marked with
 * pings, and being aimed at through an offset that is recomputed in LateUpdate.
 */
#include "enemies/mission_target.h"

#include "core/data/game_data.h"
#include "core/globals.h"
#include "core/mission/mission_manager.h"
#include "player/player_ping.h"

namespace ww {
namespace {
constexpr float kMarkerDelay = 1;
constexpr Vec2 kOutOfReach{0, -1000};
}  // namespace

bool IsObjectiveMission(MissionType type) { return IsTrainingGame() && Mission().missionType == type; }

float PlayerRank() { return static_cast<float>(Save().TrainingLevel); }

void MissionTarget::StandAt(float x) { SetPosition({x, Globals::LOWERBOUNDARY}); }

PlayerPing& MissionTarget::AddMarkers() {
  PlayerPing::Spawn(object, true, PlayerPing::Type::Yellow);
  return PlayerPing::Spawn(object, false, PlayerPing::Type::Yellow);
}

void MissionTarget::AddMarkersShortly() {
  After(schedulerId, kMarkerDelay, [this] { AddMarkers(); });
}

void MissionTarget::LateUpdate() {
  // Follows the skeleton rather than the root; without an aim height the offset goes to 1000 below
  // the origin instead.
  offset = aimHeight ? enemySprite->Position().xy() + Vec2{0, *aimHeight} : kOutOfReach;
}

}  // namespace ww
