/*
 * Runs one of two attack patterns, chosen before SetUp. The star pattern is a routine that throws
 * balls into electricBallsArray, calls them back over the tower, sweeps lightning from that point
 * and then lets them go, about 7.5 s a round. The ring pattern fires from a timer and adds geysers
 * as children of the tower. Both hang on schedulerId, which Destroy kills before it clears the
 * remaining balls.
 */
#include "enemies/structures/stone_tower.h"

#include "core/audio_manager.h"
#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "core/mission/game_shared_data.h"
#include "enemies/attacks/enemy_fire.h"
#include "enemies/attacks/thunder_attack.h"
#include "enemies/health_bar.h"
#include "enemies/steering.h"
#include "enemies/structures/geysers.h"
#include "stage/bullet_child_effect.h"

namespace ww {
namespace {
constexpr int kBalls = 9;
// Nine balls from 180 degrees down end at 180 - 8 * 27 = -36, so the fan spans the sky and dips
// below level on one side.
constexpr float kFanStep = 27;
/// Each ball waits this much longer than the one before.
constexpr float kBallLag = 0.05f;
/// A thrown ball is small, but reaches as far as a gathered one; its aura shows how far.
constexpr float kAuraScale = 2.2f;
constexpr Vec2 kThrowPoint{0, 630_pt};
constexpr Vec2 kGatherPoint{0, 800_pt};
constexpr Vec2 kSightPoint{0, 200_pt};
constexpr float kSweepSeconds = 3;
constexpr float kSweepDegrees = 40;

constexpr float kRingPeriod = 1.75f;
constexpr int kRingBullets = 12;
constexpr float kRingJitter = 3.474f;
constexpr float kRingTwist = 19.3f;
constexpr Color kRingTrailColor = Color::Hex(0x8f7aff);
constexpr float kGeyserDelay = 0.25f;
constexpr float kGeyserDistances[] = {400_pt, 800_pt, 1200_pt};
}  // namespace

StoneTower& StoneTower::Create() {
  Assembly assembly;
  auto& tower = NewObject("StoneTower").Add<StoneTower>();
  tower.BuildTower("stone_tower", 7);
  for (ThunderAttack*& thunder : tower.thunderAttack) thunder = &ThunderAttack::Create(tower);
  // The type is set after Create, so the geyser rigs and the eight lightning attacks are made
  // ready whichever it will be.
  ElectricGeyser::Foresee();
  return tower;
}

void StoneTower::SetUp() {
  const bool sweeps = towerType == Type::kStar;
  SetStats(UsualStats(sweeps ? 25000 : 35000));
  ++globals.numberOfEnemies;
  allowLessFrames = false;
  healthBar->SetActive(true);
  StandAt(6000_pt);
  AddMarkers();
  WinsMission(sweeps ? MissionType::StoneTower : MissionType::StoneTower2);
  enemySprite->Play("Idle", kLoop);

  if (sweeps) {
    Run(Shoot(), schedulerId);
  } else {
    enemySprite->SetSkin("rings");
    Every(schedulerId, 0, kRingPeriod, [this] { Shoot2(); });
    After(schedulerId, kGeyserDelay, [this] { RaiseGeysers(); });
  }
}

Routine StoneTower::Shoot() {
  while (true) {
    enemySprite->PlayThenLoop("Attack3", "Idle");
    co_await Seconds{0.5f};
    for (int ball = 0; ball < kBalls; ++ball) {
      // The waits grow from 0.05 to 0.45 s and add up to 2.25 s. The first ball has thus flown for
      // 2.2 s when GatherBalls runs, while the last is called back as soon as it is thrown.
      co_await Seconds{kBallLag * static_cast<float>(ball + 1)};
      GenerateElectrictyBall(180 - kFanStep * static_cast<float>(ball));
    }
    GatherBalls();
    co_await Seconds{1};
    PlaySound(AudioType::Enemy, "LightningSpell10");
    co_await Seconds{0.75f};
    SweepStar();
    co_await Seconds{kSweepSeconds};
    ReleaseBalls();
  }
}

void StoneTower::GenerateElectrictyBall(float heading) {
  PlaySound(AudioType::Explosion, "LightningSpell14");
  // Takes a ball off the list when it ends, so that the later steps deal just with balls that are
  // still this tower's.
  const auto forget = [tower = Handle<StoneTower>(this)](Bullet& ball) {
    if (tower) RemoveFrom(tower->electricBallsArray, ball);
  };
  Bullet* ball = PlaceEnemyBullet({.from = Position() + kThrowPoint,
                                   .damage = 100,
                                   .radius = 200_pt,
                                   .picture = "structure_shots/voltOrb",
                                   .scale = 0.7f,
                                   .impact = BulletType::EnemyBulletBlueExplosion,
                                   .onEnd = forget});
  if (!ball) return;
  ball->SetSortingLayer(SortingLayer::kEnemies, 10);
  if (BulletChildEffect* aura = AttachEffect(ball, Pools().electricBallEffectList)) aura->object.SetScale(kAuraScale);
  MoveBy(ball, Direction(heading) * 2550_pt, 4).Play();
  electricBallsArray.push_back(ball);
}

void StoneTower::GatherBalls() {
  ForEachLive(electricBallsArray, [this](Bullet& ball) {
    // The throw lasts 4 s and would otherwise still pull the ball outwards against the move below.
    KillTweens(ball.object);
    MoveTo(ball, Position() + kGatherPoint, 0.25f).Play();
    ScaleTo(ball, 3, 0.5f).Play();
    if (auto* aura = ball.object.GetInChildren<BulletChildEffect>()) ScaleTo(aura, 1, 0.5f).Play(ball.tweenId);
  });
}

void StoneTower::SweepStar() {
  // Read once per sweep, from a point well below the one where the star appears. All eight get the
  // same angle and position; their numbers tell them apart.
  const float angle = AimAtPlayer(Position() + kSightPoint);
  int number = 0;
  for (ThunderAttack* thunder : thunderAttack) {
    thunder->Init();
    thunder->_lightningNumber = number++;
    thunder->SetLaserRotation(angle);
    thunder->SetLaserPosition(Position() + kGatherPoint);
    thunder->RotateLightning(kSweepSeconds, kSweepDegrees);
  }
}

void StoneTower::ReleaseBalls() {
  // The list is emptied before the walk, because a ball's end callback removes it from
  // electricBallsArray, and that would change the list under the loop.
  ForEachLive(std::exchange(electricBallsArray, {}), [](Bullet& ball) { ball.RemoveWithSplash(); });
}

void StoneTower::Shoot2() {
  enemySprite->PlayThenLoop("Attack", "Idle");
  EnemyShot shot{.from = Position() + Vec2{0, 400_pt},
                 .heading = 90 - RandomRange(0, kRingJitter),
                 .range = 1500_pt,
                 .seconds = 2,
                 .damage = 90,
                 .radius = 125_pt,
                 .picture = {},
                 .impact = BulletType::EnemyBulletBlueExplosion,
                 .effect = &Pools().electricBallEffectList};
  // Steps of 30 degrees from just under 90: with a jitter of 2 the headings are 88, 58, 28 and so
  // on to -242. The jitter keeps successive rings from following the same lines.
  for (int fired = 0; fired < kRingBullets; ++fired, shot.heading -= 360.0f / kRingBullets) {
    Bullet* bullet = FireEnemyBullet(shot);
    if (!bullet) return;
    RotateBy(bullet, kRingTwist, 5).Play();
    if (BulletChildEffect* trail = AttachEffect(bullet, Pools().trailEffectList)) trail->SetTrailColor(kRingTrailColor);
  }
}

// The distances are local to the tower: with it at 6000 pt, the nearest pair stands at 5600 and
// 6400. Init has to follow Create, since SetUp reads the x that Create sets.
void StoneTower::RaiseGeysers() {
  for (const float distance : kGeyserDistances) ElectricGeyser::Create(object, -distance, "Geyser1").Init();
  for (const float distance : kGeyserDistances) ElectricGeyser::Create(object, distance, "Geyser2").Init();
}

// The kill has already played a plain explosion; this is the collapse.
void StoneTower::Destroy() {
  // Comes first, so that neither the routine nor the ring timer adds another shot while the tower
  // goes down.
  schedulerId.Kill();
  ReleaseBalls();
  Explode(ExplosionTypeBuildingMission, Position(), 2, 2);
  Director().ShakeCamera(125_pt, 0);
  Tower::Destroy();
}

}  // namespace ww
