/*
 * Sets a volcano into the background and drops fireballs around the plane until a countdown wins
 * the mission. `AddVolcanoToBg` starts the repeating rain under `rainId`, and the countdown from
 * `StartMission` kills that id when it ends. Each fireball is a borrowed enemy bullet, hidden and
 * dressed in a borrowed flame effect.
 */
#include "core/mission/volcano_mission.h"

#include "core/mission/game_shared_data.h"
#include "core/mission/mission_manager.h"
#include "enemies/attacks/enemy_fire.h"
#include "player/bullet.h"
#include "player/player_controller.h"
#include "stage/background_controller.h"
#include "stage/bullet_child_effect.h"

namespace ww {
namespace {

constexpr Vec3 kVolcanoPosition{0, -5.82f, 9.8f};
constexpr float kVolcanoScale = 8;
constexpr int kOverEveryProp = 1000;
constexpr float kRainInterval = 5;
constexpr float kRainHeight = 1850_pt;
constexpr float kRainScatter = 800_pt;
constexpr float kLeadPerSpeed = 100_pt;
constexpr float kFallDistance = 6500_pt;
constexpr float kFallSeconds = 8;
constexpr float kFireballDamage = 125;
constexpr float kFireballRadius = 120_pt;

}  // namespace

VolcanoMission& VolcanoMission::Create() {
  Assembly assembly;
  VolcanoMission& mission = NewObject("VolcanoMission").Add<VolcanoMission>();
  mission.volcano = &mission.object.AddChild<Skeleton>("Volcano", "mission_volcano");
  mission.volcano->SetSorting(SortingLayer::kPropLayer1, kOverEveryProp);
  return mission;
}

void VolcanoMission::AddVolcanoToBg(BackgroundController& background) {
  // From here the volcano is a child of the background, no longer of the mission object.
  volcano->object.SetParent(background);
  volcano->SetPosition(kVolcanoPosition);
  volcano->object.SetScale(kVolcanoScale);
  volcano->Play("shoot", kLoop);
  Every(rainId, 0.5f, kRainInterval, [this] { RainOfFire(); });
}

void VolcanoMission::StartMission() {
  // The points required are read as seconds: 60 points mean holding out for 60 seconds.
  After(*this, static_cast<float>(Mission().totalPointsRequired), [this] {
    Mission().MissionComplete();
    rainId.Kill();
  });
}

void VolcanoMission::RainOfFire() {
  // Without its flames the shot would be invisible.
  Bullet* shot = Pools().fireballEffectList.FindFree() ? Pools().TakeEnemyBullet() : nullptr;
  if (!shot) return;

  // Leads the target by 100 pt per unit of sideways acceleration, so at 0.5 the centre of the
  // scatter lies 50 pt ahead of the plane.
  const float aim = Plane().Position().x + Plane().Acceleration().x * kLeadPerSpeed;
  shot->SetPosition({aim + RandomRange(-kRainScatter, kRainScatter), kRainHeight});
  shot->damage = kFireballDamage;
  shot->SetRadiusEffectSquared(kFireballRadius);
  shot->Hide();
  // Falls straight down from 1850 pt to -4650 pt in 8 seconds.
  shot->PlayBulletAnim(kFallSeconds, {0, -kFallDistance}, false);
  DressAsFireball(shot, FireColor::kRed);
}

}  // namespace ww
