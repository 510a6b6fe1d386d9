#pragma once

#include "core/mission/mission_type.h"
#include "enemies/enemy.h"

namespace ww {

class PlayerPing;

/// Whether the mission being played is of that type, and counts its objectives.
bool IsObjectiveMission(MissionType type);
/// The player's rank, on which the strength of many objectives depends.
float PlayerRank();

/// An enemy that a mission sets up: a building, its guns, an attacker to stop or somebody to free.
class MissionTarget : public Enemy {
 protected:
  /// In front of the scenery and behind whatever flies.
  static constexpr int kSortingOrder = -8;

  /// Puts it on the water line, or the ground.
  void StandAt(float x);
  /// Two yellow arrows, one at the screen's edge and one beside the plane. Gives the second.
  PlayerPing& AddMarkers();
  /// The same a second from now, when the mission has moved it to its place.
  void AddMarkersShortly();

  /// How far above its skeleton's origin the aim assist aims. None keeps the assist off it.
  std::optional<float> aimHeight = 0;

 private:
  void LateUpdate() override;
};

}  // namespace ww
