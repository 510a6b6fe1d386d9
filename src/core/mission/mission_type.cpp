/*
 * Turns the mission type text of a data record into a `MissionType` by looking it up in a fixed
 * table of names, and reports text that matches no row as a failure of that record.
 */
#include "core/mission/mission_type.h"

#include "core/data/plist.h"

namespace ww {
namespace {

// The left side is the exact spelling that data uses, which does not follow from the enumerator:
// "Stages" alone matches nothing, while "Boss" needs no prefix. An enumerator without a row here
// cannot be named by a record.
constexpr std::pair<std::string_view, MissionType> kNames[] = {
    {"Kill", MissionType::Kill},
    {"KillShips", MissionType::KillShips},
    {"Multiplier", MissionType::Multiplier},
    {"Boss", MissionType::Boss},
    {"Volcano", MissionType::Volcano},
    {"MissionTypeStages", MissionType::Stages},
    {"EnemyBuilding", MissionType::EnemyBuilding},
    {"MissionTypeElectricTower", MissionType::ElectricTower},
    {"MissionTypeElectricTower2", MissionType::ElectricTower2},
    {"MissionTypeStoneTower", MissionType::StoneTower},
    {"MissionTypeStoneTower2", MissionType::StoneTower2},
    {"Civilian", MissionType::Civilian},
    {"SaveBuilding", MissionType::SaveBuilding},
    {"SaveBuildingFromBalloon", MissionType::SaveBuildingFromBalloon},
    {"SaveSideKick", MissionType::SaveSideKick},
    {"EnemyBase", MissionType::EnemyBase},
    {"EnemyLaserBase", MissionType::EnemyLaserBase},
    {"KillBalloons", MissionType::KillBalloons},
    {"MissionTypeLaserTower", MissionType::LaserTower},
    {"MissionTypeBulletTower", MissionType::BulletTower},
    {"MissionTypeSurvive", MissionType::Survive},
    {"MissionTypeSaveZapper", MissionType::SaveZapper},
};

}  // namespace

MissionType ReadMissionType(const PList& record, std::string_view key) {
  const std::string& text = record.Text(key);
  // The comparison is exact and case-sensitive, so "kill" passes every row and ends in the failure
  // below.
  for (const auto& [name, type] : kNames) {
    if (name == text) return type;
  }
  // Nothing is returned after this call, so the function relies on `Fail` throwing.
  record.Fail(key, '"' + text + "\" is not a mission type");
}

}  // namespace ww
