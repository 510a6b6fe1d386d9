#pragma once

#include <string_view>

namespace ww {

class PList;

/// What wins a mission, or one stage of it.
enum class MissionType {
  Kill,
  KillShips,
  Multiplier,
  Boss,
  Volcano,
  Stages,
  EnemyBuilding,
  ElectricTower,
  ElectricTower2,
  StoneTower,
  StoneTower2,
  Civilian,
  SaveBuilding,
  SaveBuildingFromBalloon,
  SaveSideKick,
  EnemyBase,
  EnemyLaserBase,
  KillBalloons,
  LaserTower,
  BulletTower,
  Survive,
  SaveZapper,
};

/// The type that a record names under `key`, such as "Kill" or "MissionTypeStages". Throws `DataError` for any other
/// text.
MissionType ReadMissionType(const PList& record, std::string_view key = "Type");

}  // namespace ww
