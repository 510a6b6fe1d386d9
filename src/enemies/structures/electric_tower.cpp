/*
 * Drives a tower that fights in one of two ways, chosen before its first set-up. One way repeats a
 * cycle that calls down another bolt while some are left and sends staggered waves of balls to
 * both sides. The other launches homing orbs, each after the first announced by a wind-up, and
 * places two geysers beside the tower. Bolts and geysers are built together with the tower and
 * only started later.
 */
#include "enemies/structures/electric_tower.h"

#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "core/mission/game_shared_data.h"
#include "enemies/attacks/enemy_fire.h"
#include "enemies/attacks/thunder_attack.h"
#include "enemies/attacks/wind_up.h"
#include "enemies/structures/geysers.h"
#include "player/weapons/bullet_impacts.h"

namespace ww {
namespace {
constexpr float kCyclePeriod = 8;
constexpr float kThunderHeight = 2500_pt;
constexpr int kVolleys = 5;
constexpr float kVolleyPeriod = 0.75f;
constexpr int kRows = 6;
constexpr float kLowestRow = -675_pt;
constexpr float kRowGap = 450_pt;
constexpr float kBallRange = 4800_pt;

constexpr Vec2 kOrbHatch{0, 200_pt};
constexpr float kOrbPeriod = 6;
constexpr float kOrbSeconds = 100;
constexpr float kRingDegreesPerSecond = 800;
constexpr float kGeyserDelay = 0.5f;
constexpr float kGeyserDistance = 600_pt;

// Hangs a picture on the orb, one order above its own sprite; a speed of 0 leaves it still.
Sprite& Decorate(HomingMissile& orb, Picture picture, float degreesPerSecond) {
  Sprite& part = orb.decorations->AddChild<Sprite>("Decoration", picture);
  part.SetSorting(orb.missileSprite->sortingLayer, orb.missileSprite->sortingOrder + 1);
  RotateBy(part, degreesPerSecond, 1).Ease(kLinear).Play().Loop();
  return part;
}
}  // namespace

ElectricTower& ElectricTower::Create() {
  Assembly assembly;
  auto& tower = NewObject("ElectricTower").Add<ElectricTower>();
  tower.BuildTower("electric_tower", 7.6f);
  tower.explosionType = ExplosionTypeBuildingMission;
  tower.orbWindUp = &WindUp::Create(tower, kOrbHatch, 1.8f);
  for (ThunderAttack*& thunder : tower.thunderAttack) {
    thunder = &ThunderAttack::Create(tower);
    // The bolts never go out, and would hide its face for the whole fight.
    thunder->object.GetInChildren<Sprite>()->sortingOrder = kSortingOrder - 1;
  }
  for (Handle<SuperGeyser>* geyser : {&tower.geyserLeft, &tower.geyserRight}) {
    *geyser = &SuperGeyser::Create(tower);
    (*geyser)->SetActive(false);
  }
  return tower;
}

void ElectricTower::InitAs(Type type) {
  // SetUp picks health, mission, skin and timers from the type, so it may only change before the
  // first Init; a later call keeps the old one.
  if (!initialized) towerType = type;
  Init();
}

void ElectricTower::SetUp() {
  const bool thunders = towerType == Type::kThunder;
  SetStats(UsualStats(thunders ? 25000 : 35000));
  ++globals.numberOfEnemies;
  StandAt(5000_pt);
  AddMarkers();
  WinsMission(thunders ? MissionType::ElectricTower : MissionType::ElectricTower2);
  enemySprite->Play("Idle", kLoop);
  scheduleUpdate = true;

  // Timers start in the next step, by when a stage has moved the tower to its place.
  if (thunders) {
    Every(schedulerId, 0, kCyclePeriod, [this] { Shoot(); });
  } else {
    enemySprite->SetSkin("orbs");
    Every(schedulerId, 0, kOrbPeriod, [this] { Shoot3(); });
    // The first wind-up belongs to the second orb, because the first orb leaves at time 0 with no
    // warning.
    Every(schedulerId, kOrbPeriod - WindUp::kSeconds, kOrbPeriod, [this] { orbWindUp->SetActive(true); });
    // The geysers are detached from the tower when placed and would not follow a later move, so
    // they wait half a second for it to reach its place.
    After(tweenId, kGeyserDelay, [this] { PlaceGeysers(); });
  }
}

void ElectricTower::Shoot() {
  enemySprite->PlayThenLoop("Attack", "Idle");
  // One more bolt a cycle until the array is used up; the waves come regardless.
  if (thunderAttackCount < thunderAttack.size()) CallDownThunder();
  Run(SendWaves());
}

void ElectricTower::CallDownThunder() {
  ThunderAttack& thunder = *thunderAttack[thunderAttackCount++];
  thunder.Init();
  thunder.SetLaserRotation(90);
  thunder.SetLaserPosition(Position() + Vec2{0, kThunderHeight});
  Log("{}", thunderAttackCount);
}

Routine ElectricTower::SendWaves() {
  // Five volleys 0.75 seconds apart end after 3.75 seconds, well inside the 8 second cycle, so one
  // cycle's waves are out before the next begins.
  for (int volley = 0; volley < kVolleys; ++volley) {
    co_await Seconds{kVolleyPeriod};
    // Even volleys have rows at -675, -225, 225 and so on up to 1575 points; odd ones start 225
    // higher, in the gaps between.
    const float lowest = volley % 2 == 0 ? kLowestRow : kLowestRow + kRowGap / 2;
    for (const float sideways : {kBallRange, -kBallRange}) {
      for (int row = 0; row < kRows; ++row) GenerateElectricBall(lowest + kRowGap * static_cast<float>(row), sideways);
    }
  }
}

void ElectricTower::GenerateElectricBall(float height, float sideways) {
  const Vec2 from = Position() + Vec2{0, height};
  // Each climbs or sinks by as much as it starts above or below 0, so the wall spreads as it travels.
  const Vec2 flight{sideways, from.y};
  // The range is the length of the slanted path, so every row ends the same distance to the side;
  // a ball starting at height 3 ends at 6.
  Bullet* ball = FireEnemyBullet({.from = from,
                                  .heading = Heading(flight),
                                  .range = Length(flight),
                                  .seconds = 8,
                                  .damage = 100,
                                  .radius = 180_pt,
                                  .picture = "enemy_shots/electricBall",
                                  .scale = 0.8f,
                                  .impact = BulletType::EnemyBulletBlueExplosion,
                                  .effect = &Pools().lighningBallEffectList});
  if (!ball) return;
  ScaleTo(ball, 1.7f, 4).Play(ball->tweenId);
  // Half a turn forth and half a turn back, so the ball rocks instead of spinning.
  Sequence(ball->tweenId).Then(RotateBy(ball, 180, 1)).Then(RotateBy(ball, -180, 1)).Loop();
}

void ElectricTower::Shoot3() {
  orbWindUp->SetActive(false);
  enemySprite->PlayThenLoop("Attack", "Idle");
  HomingMissile* orb = LaunchHomingMissile({.from = Position() + kOrbHatch,
                                            .heading = 90,
                                            .damage = 300,
                                            .speed = 5.5f,
                                            .homingMultiplier = 3.5f,
                                            .homingSeconds = kOrbSeconds,
                                            .lifetime = kOrbSeconds,
                                            .radiusSQ = 150_pt,
                                            .picture = "structure_shots/voltOrb",
                                            .scale = 2,
                                            .isDestructable = false});
  if (!orb) return;
  orb->DisableBoost();
  orb->runsEndFuncWhenHit = true;
  orb->endFunc = [orb] { ShowImplosion(orb->Position()); };
  Decorate(*orb, "structure_shots/orbit", kRingDegreesPerSecond);
  // The same picture turning the other way, blended additively over the first.
  Decorate(*orb, "structure_shots/orbit", -kRingDegreesPerSecond).blend = Blend::kAdd;
  Decorate(*orb, "structure_shots/mineCore", 0).object.SetScale(1.5f);
}

void ElectricTower::PlaceGeysers() {
  for (auto [geyser, side] : {std::pair{geyserLeft, -1.0f}, {geyserRight, 1.0f}}) {
    // Set while the geyser is still a child, so the 600 points count from the tower; detaching
    // comes after.
    geyser->object.SetLocalX(side * kGeyserDistance);
    geyser->object.SetParent(nullptr);
    geyser->SetActive(true);
    geyser->Init();
  }
}

void ElectricTower::Destroy() {
  Director().ShakeCamera(1.25f, 15);
  Tower::Destroy();
}

}  // namespace ww
