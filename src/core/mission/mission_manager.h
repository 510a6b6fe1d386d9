#pragma once

#include <string>
#include <vector>

#include "core/mission/game_manager.h"
#include "core/mission/mission_type.h"
#include "engine/engine.h"

namespace ww {

class PList;

/// From this mission on, flying costs hearts.
inline constexpr int kFirstMissionWithHearts = 8;

/// The rules and the score of the mission being played, reached as `Mission()`.
class MissionManager : public Component {
 public:
  using Objectives = std::vector<Handle<Enemy>>;

  /// Reads the mission's record and sets the walls.
  void Init() { StartNewMission(); }
  /// Places the objectives of a type, in training games only, and gives those that are enemies.
  Objectives PickMission(EnemyFactory& eFactory, MissionType type);
  /// What `PickMission` will place, by the names of enemy kinds and of templates, for samples made as a mission loads.
  struct Placed {
    std::vector<std::string_view> enemies;
    std::vector<std::string_view> templates;
  };
  Placed ObjectiveKinds() const;

  // Reaching exactly `totalPointsRequired` wins.
  void AddPoint() { SetPoint(totalPoints + 1); }
  void SetPoint(int point);
  /// Refused unless the plane is flying and the mission is still open.
  void MissionComplete();
  /// What had to be protected is lost; the plane goes down with it.
  void MissionFailed();

  /// Fits the seconds of a timed mission to the difficulty.
  void ScaleTimeRequired(float onEasy);

  /// Seconds between batches of filler enemies and between power-ups; 0 for none.
  int GetFillerEnemy() const { return _fillerEnemy; }
  int GetSpawnPowerUp() const { return _powerUp; }

  MissionType missionType = MissionType::Kill;
  std::string missionText;
  int missionBossNumber = 0;
  int rewardInCoins = 10;  ///< On Medium.
  int rewardInXp = 10;
  int isUnlockSideKick = 0;  ///< The number of the sidekick that a win unlocks, from 1; 0 for none.
  float rewardMultiplier = 0.1f;
  int _backgroundType = 1;
  int totalPointsRequired = 0;  ///< Seconds, in the timed types.
  int totalPoints = 0;
  int stage = 1;
  int placementCounter = 0;  ///< Civilians placed so far.
  Vec2 Location;

 private:
  void StartNewMission();
  void SetWalls(const PList& boundary);
  void EndMission(std::string_view outcome);

  Objectives PlaceObjectives(MissionType type);
  void StartStage();
  void OnStageCleared();
  Objectives SetUpHoldOut();
  void StartHoldOut();
  Objectives SetUpRescue();
  void SetQueueEnabled(bool enabled);

  Handle<EnemyFactory> queue;
  int _powerUp = 0;
  int _fillerEnemy = 0;
};

inline MissionManager& Mission() { return *Director().missionManager; }

}  // namespace ww
