#include "frontend/map/mission_picture.h"

#include "core/game_data.h"
#include "core/mission_type.h"
#include "mission_ui/dialogue/portraits.h"

namespace ww {
namespace {

/// By the record's "Background".
constexpr std::string_view kViews[] = {"day",   "day",   "night", "dusk", "land", "dusk", "fire", "night",
                                       "night", "night", "day",   "reef", "reef", "reef", "day"};

std::string_view Subject(MissionType type) {
  using enum MissionType;
  switch (type) {
    case Kill: return "raiders";
    case KillShips: return "ships";
    case KillBalloons: return "balloons";
    case Multiplier: return "combo";
    case Volcano: return "volcano";
    case Survive: return "clock";
    case Civilian: return "castaway";
    case EnemyBuilding: return "factory";
    case LaserTower: return "laser";
    case BulletTower: return "turret";
    case ElectricTower:
    case ElectricTower2: return "lightning";
    case StoneTower:
    case StoneTower2: return "boulders";
    case EnemyBase:
    case EnemyLaserBase: return "base";
    case SaveBuilding:
    case SaveBuildingFromBalloon: return "defend";
    case SaveSideKick:
    case SaveZapper: return "cage";
    case Boss:
    case Stages: break;
  }
  return "claw";
}

}  // namespace

MissionPicture& MissionPicture::Create(ObjectRef parent) {
  Assembly assembly;
  Box root = Box("MissionPicture").In(parent).Size(kSize).With<MissionPicture>();
  auto& picture = root.Get<MissionPicture>();
  root.Children({
      Box("Frame").Stretch({-6, -6}).Image("kit/well"),
      Box("Scene").Rig("mission_picture", "idle").As(picture.scene),
      Box("Boss").At({62, -110}).Scale(0.66f).With<Skeleton>().As(picture.boss),
  });
  return picture;
}

void MissionPicture::Show(int missionNumber) {
  const PList& record = Design().GetMissions(missionNumber);
  const MissionType type = ReadMissionType(record);
  const std::string_view portrait = type == MissionType::Boss ? portraits::OfEvent(record.Int("Boss Number")) : "";

  scene->SetAttachment("view", kViews[std::clamp<int>(record.Int("Background"), 0, std::ssize(kViews) - 1)]);
  boss->SetActive(!portrait.empty());
  if (portrait.empty()) return scene->SetAttachment("subject", Subject(type));
  scene->ClearAttachment("subject");
  boss->SetRig(portrait);
  boss->Play("gloat", kLoop);
}

}  // namespace ww
