/*
 * Loads a mission's record into fields and global walls, then decides when the mission is won or
 * lost. Points flow through SetPoint to MissionComplete. Both endings check the outcome flags
 * first and share EndMission, so StartNewMission clears those flags for the next flight.
 */
#include "core/mission/mission_manager.h"

#include "core/data/game_data.h"
#include "core/globals.h"
#include "mission_ui/hud/player_hud.h"
#include "player/player_controller.h"

namespace ww {
namespace {

constexpr float kNearestWall = 300_pt;  // A wall nearer to the start than this means "none".
constexpr float kNoWall = 90'000'000_pt;
constexpr float kFirstFlightRightWall = 10000_pt;
constexpr float kFatalDamage = 200000;

}  // namespace

void MissionManager::StartNewMission() {
  const std::string key = CurrentMissionKey();
  const PList& record = Design().GetMissions()[key];
  missionType = ReadMissionType(record);
  missionText = Design().GetTextData("MissionData")[key].Text("Text");
  totalPointsRequired = record.Int("Points");
  rewardInCoins = record["Rewards"].Int("Coins");
  rewardInXp = record["Rewards"].Int("Xp");
  isUnlockSideKick = record["Rewards"].Int("SideKick");
  _powerUp = record.Int("PowerUp");
  _fillerEnemy = record.Int("FillerEnemies");
  _backgroundType = record.Int("Background");
  if (IsSurvivalGame()) rewardMultiplier = record.Float("rewardMultiplier");
  if (missionType == MissionType::Boss) missionBossNumber = record.ExactInt("Boss Number");
  SetWalls(record["boundary"]);

  // Must follow SetWalls, or the walls from the record would replace these. The ceiling and the
  // rewards still come from the record.
  if (IsFirstFlight()) {
    missionType = MissionType::LaserTower;
    missionText = "SAVE THE CIVILIANS";
    totalPointsRequired = 1;
    globals.LEFTBOUNDARY = -kNoWall;
    globals.RIGHTBOUNDARY = kFirstFlightRightWall;
  }
  globals.isMissionComplete = globals.isMissionFailed = globals.crateOnBoard = false;
}

void MissionManager::SetWalls(const PList& boundary) {
  const float left = Globals::PointsToUnits(boundary.Float("x"));
  const float right = Globals::PointsToUnits(boundary.Float("y"));
  // A left wall at -200 points lies within 300 of the start and is pushed out to -90,000,000; one
  // at -2500 stays. The right side mirrors this.
  globals.LEFTBOUNDARY = left > -kNearestWall ? -kNoWall : left;
  globals.RIGHTBOUNDARY = right < kNearestWall ? kNoWall : right;
  globals.UPPERBOUNDARY = boundary.Has("z") ? Globals::PointsToUnits(boundary.Float("z")) : Globals::kDefaultCeiling;
}

void MissionManager::ScaleTimeRequired(float onEasy) {
  // The fraction is cut off: 10 seconds at a factor of 1.35 become 13.
  totalPointsRequired = static_cast<int>(static_cast<float>(totalPointsRequired) * ByDifficulty(onEasy, 1.0f, 1.35f));
}

void MissionManager::SetPoint(int point) {
  if (globals.isMissionComplete) return;
  totalPoints = point;
  if (totalPoints == totalPointsRequired) MissionComplete();
}

void MissionManager::MissionComplete() {
  if (!Globals::AllowAchievements || !Plane().IsFlying() || globals.isMissionComplete || globals.isMissionFailed)
    return;
  EndMission("Completed");
  globals.isMissionComplete = true;
  // A win need not come from SetPoint, so the score is brought up to the target here.
  totalPoints = totalPointsRequired;
  // In an arena it is the other way round: the director's win calls this.
  if (IsTrainingGame()) Director().GameOver();
}

void MissionManager::MissionFailed() {
  if (globals.isMissionComplete || globals.isMissionFailed) return;
  EndMission("Failed");
  Plane().GotHit(kFatalDamage, false, true);
}

void MissionManager::EndMission(std::string_view outcome) {
  Log("Mission Number {} {}", Save().currentMission, outcome);
  Director().playerHud->SetPauseButtonActive(false);
  // A win and a loss each cost one heart from mission 8 on; mission 7 and survival cost none.
  if (!IsSurvivalGame() && Save().currentMission >= kFirstMissionWithHearts) Save().AddHearts(-1);
}

}  // namespace ww
