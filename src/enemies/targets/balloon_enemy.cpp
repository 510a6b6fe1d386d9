/*
 * Keeps a gunner hovering near the plane with his arm trained on it. SetUp scales him by the
 * player's rank and, where he is the mission's objective, hands over to SetUpAsObjective. Tick
 * steers and aims him, and the animation's shoot event calls Shoot, which fires along the gun as
 * it then points.
 */
#include "enemies/targets/balloon_enemy.h"

#include "core/data/game_data.h"
#include "core/mission/mission_manager.h"
#include "enemies/attacks/enemy_fire.h"
#include "enemies/steering.h"

namespace ww {
namespace {
constexpr float kHoverHeight = 300_pt;
constexpr float kHoverSlack = 400_pt;
constexpr int kFanBullets = 5;
constexpr float kFanStep = 15;
constexpr float kObjectiveDamageFactor = 5;
}  // namespace

BalloonEnemy& BalloonEnemy::Create() {
  Assembly assembly;
  auto& gunner = NewObject("BalloonEnemy").Add<BalloonEnemy>();
  gunner.BuildBody({.rig = "balloon_gunner",
                    .animation = "gunShoot",
                    .healthBarAt = Vec2{0, 3.2f},
                    .healthBarScale = 1.5f,
                    .sortingOrder = -3});
  gunner.UseHitShape("box", HitTest::kBounds);
  gunner._arm = gunner.enemySprite->FindBone("hand");
  gunner._head = gunner.enemySprite->FindBone("head");
  gunner.enemyCollisionRadius = 2;
  return gunner;
}

void BalloonEnemy::SetUp() {
  const float health = 500 * PlayerRank();
  SetStats({.health = health,
            .speed = RandomRange(2, 3),
            .xp = health,
            .bulletDamage = PlayerRank(),
            .missileDamage = 10 * PlayerRank(),
            .bulletSpeed = 7,
            .coinAwarded = 15,
            .turnSpeed = RandomRange(0.5f, 1.5f)});
  balloonOffset = RandomRange(-500_pt, -250_pt);
  // Outside the first flight he starts far off to the left and has to drift in.
  SetPosition({IsFirstFlight() ? PlayerPosition().x + 700_pt : -10000_pt, kHoverHeight});
  OnAnimationEvent("shoot", [this] { Shoot(); });
  if (IsFirstFlight()) AddMarkers();
  if (IsObjectiveMission(MissionType::KillBalloons)) SetUpAsObjective();
}

void BalloonEnemy::SetUpAsObjective() {
  explosionType = ExplosionTypeBoss;
  // Registered before the early return, so his end completes the mission even when the points are
  // already full.
  additionalOnDestroy.Listen(*this, [] { Mission().MissionComplete(); });
  if (Mission().totalPoints == Mission().totalPointsRequired) return;
  AddMarkersShortly();
  stats.bulletDamage *= kObjectiveDamageFactor;
}

void BalloonEnemy::Tick() {
  // The bone takes an angle relative to its parent, so the world angle is converted first.
  _arm.SetRotation(_arm.LocalRotationFor(AimAtPlayer(_arm.WorldPosition())));

  const float way = PlayerPosition().x + balloonOffset - Position().x;
  // With an offset of -300 points and the plane at 1000 he wants to be at 700, and stays put
  // anywhere from 300 to 1100.
  if (std::abs(way) > kHoverSlack) object.Translate({std::copysign(stats.speed * DeltaTime(), way), 0});

  // The head's bone points up, so this mirrors it sideways.
  const float facing = PlayerPosition().x > Position().x ? 1 : -1;
  _head.SetScaleY(facing);
  _arm.SetScaleY(facing);
}

void BalloonEnemy::Shoot() {
  // The heading starts half the spread before the barrel: with the gun at 180 the five leave at
  // 150, 165, 180, 195 and 210.
  FireEnemyFan({.from = BonePosition("gunShoot"),
                .heading = enemySprite->FindBone("gun").WorldHeading() - kFanStep * (kFanBullets - 1) / 2,
                .range = 2500_pt,
                .seconds = 2,
                .damage = stats.bulletDamage,
                .picture = "enemy_shots/orbOrange",
                .scale = 1.5f},
               kFanBullets, kFanStep);
}

}  // namespace ww
