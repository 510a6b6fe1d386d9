/*
 * Fires from two cannons on a fixed beat and reports its destruction to the mission. Set-up starts
 * two timers of equal period, one running ahead to show the wind-ups and one that hides them and
 * starts a salvo routine for each allowed cannon. The switches may be changed after set-up, since
 * both timers read them as they fire.
 */
#include "enemies/structures/control_tower.h"

#include "core/data/game_data.h"
#include "core/mission/mission_manager.h"
#include "enemies/attacks/enemy_fire.h"
#include "enemies/attacks/wind_up.h"
#include "enemies/steering.h"

namespace ww {
namespace {
constexpr float kUsualScale = 1.4f;
constexpr float kDishScale = 0.9f;
constexpr float kSalvoPeriod = 3;
constexpr float kTorpedoPeriod = 0.5f;
constexpr float kTorpedoDamage = 35;
constexpr float kDrifts[] = {1, 1.5f, 2};
constexpr float kWindUpScale = 0.8f;
}  // namespace

struct ControlTower::Cannon {
  std::string_view bone;
  std::string_view recoil;
  int track;
  /// -1 or 1.
  float side;
};

ControlTower& ControlTower::Create(ObjectRef parent) {
  Assembly assembly;
  auto& tower = NewObject("ControlTower", parent).Add<ControlTower>();
  tower.BuildTower("control_tower", 6);
  tower.enemySprite->Play("idle", kLoop);
  tower.AddHiddenFlames({0.4f, 2.8f}, 1.3f);
  tower.SetScale(kUsualScale);
  tower.explosionType = ExplosionTypeBuildingMission;
  tower.leftWindUp = &WindUp::CreateOnBone(*tower.enemySprite, "cannon2", kWindUpScale);
  tower.rightWindUp = &WindUp::CreateOnBone(*tower.enemySprite, "cannon1", kWindUpScale);
  return tower;
}

void ControlTower::SetScale(float scale) {
  _jsonScale = scale;
  enemySprite->object.SetScale(scale);
  // Undoes the building's scale for the dish: at 1.4 the bone gets 0.9 / 1.4, about 0.64, and
  // still shows at 0.9.
  enemySprite->FindBone("bone21").SetScale(Vec2{kDishScale, kDishScale} / scale);
}

void ControlTower::SetUp() {
  Attributes values = UsualStats(1500);
  values.bulletSpeed = 100;
  SetStats(values);
  StandAt(PlayerPosition().x + 5000_pt);
  AddMarkersShortly();
  Every(schedulerId, kSalvoPeriod - WindUp::kSeconds, kSalvoPeriod, [this] { ShowWindUps(true); });
  Every(schedulerId, kSalvoPeriod, kSalvoPeriod, [this] { FireSalvoes(); });
  additionalOnDestroy.Listen(*this, Report);
}

void ControlTower::ShowWindUps(bool shown) {
  leftWindUp->SetActive(shown && allowLeftCannon);
  rightWindUp->SetActive(shown && allowRightCannon);
}

void ControlTower::FireSalvoes() {
  // Static, because the routine keeps a pointer to its cannon while it waits between shots, after
  // this call has returned.
  static constexpr Cannon kLeft{"cannon2", "fireLeft", 1, -1};
  static constexpr Cannon kRight{"cannon1", "fireRight", 2, 1};
  ShowWindUps(false);
  // The wind-ups are hidden before this check, so an inactive tower does not keep them showing.
  if (!IsActive()) return;
  if (allowLeftCannon) Run(FireSalvo(&kLeft));
  if (allowRightCannon) Run(FireSalvo(&kRight));
}

Routine ControlTower::FireSalvo(const Cannon* cannon) {
  // Three tosses, each with a larger drift, take 1.5 seconds, so a salvo ends well before the next
  // one 3 seconds on.
  for (const float drift : kDrifts) {
    const TorpedoToss toss{.from = BonePosition(cannon->bone),
                           .heading = Heading({cannon->side, 0}),
                           .drift = cannon->side * drift,
                           .damage = kTorpedoDamage};
    if (!LaunchWaterMissile(toss)) co_return;
    // Separate tracks let both cannons recoil at once.
    enemySprite->Play(cannon->recoil, kOnce, {.track = cannon->track});
    co_await Seconds{kTorpedoPeriod};
  }
}

void ControlTower::Destroy() {
  Director().ShakeCamera(1, 5);
  Tower::Destroy();
}

void ControlTower::Report() {
  if (IsFirstFlight()) return;
  if (IsObjectiveMission(MissionType::EnemyBuilding)) Mission().MissionComplete();
  if (IsObjectiveMission(MissionType::EnemyBase)) Mission().AddPoint();
}

}  // namespace ww
