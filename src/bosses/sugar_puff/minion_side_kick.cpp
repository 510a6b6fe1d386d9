/*
 * Trails a followed enemy and keeps both guns on the plane, but does not fire of its own accord.
 * Create leaves it inactive; SetFollowMode supplies the enemy and wakes it, after which each
 * Update aims first and then drifts towards a station near that enemy. Shoot is left to whoever
 * sets the rhythm of the attack.
 */
#include "bosses/sugar_puff/minion_side_kick.h"

#include "core/globals.h"
#include "enemies/attacks/enemy_fire.h"
#include "enemies/enemy.h"
#include "enemies/steering.h"

namespace ww {
namespace {
constexpr float kScale = 0.22f;
constexpr float kStartHeight = 1.2f;
constexpr float kFollowRate = 2.2f;
constexpr Vec2 kTrailingReach{100_pt, 160_pt};
/// Radians.
constexpr float kTrailingPhase = 90;
}  // namespace

MinionSideKick& MinionSideKick::Create() {
  Assembly assembly;
  MinionSideKick& minion = NewObject("MinionSideKick").Add<MinionSideKick>();
  minion.sideKickSprite = &minion.object.AddChild<Skeleton>("Body", "minion_side_kick", "idle");
  minion.sideKickSprite->SetSorting(SortingLayer::kEnemies);
  minion.sideKickSprite->object.SetScale(kScale);
  minion.gun1 = minion.sideKickSprite->FindBone("gun1");
  minion.gun2 = minion.sideKickSprite->FindBone("gun2");
  minion.SetActive(false);
  return minion;
}

void MinionSideKick::Start() { SetPosition({Position().x, kStartHeight}); }

void MinionSideKick::SetFollowMode(Enemy& enemy) {
  followObj = &enemy;
  SetActive(true);
}

void MinionSideKick::Update() {
  if (!followObj) return;
  Aim();
  const float angle = followObj->enemySprite->object.Rotation() * kRadiansPerDegree;
  const Vec2 station =
      followObj->Position().xy() - kTrailingReach * Vec2{std::cos(angle - kTrailingPhase), std::sin(angle)};
  // Closes a share of the gap each frame, about 3.7% at 60 frames a second, so it lags behind a
  // fast leader and eases in to a slow one.
  SetPosition(Lerp(Position().xy(), station, kFollowRate * DeltaTime()));
}

void MinionSideKick::Aim() {
  const bool facesRight = Position().x < PlayerPosition().x;
  sideKickSprite->object.SetScaleX(facesRight ? kScale : -kScale);
  for (Bone gun : {gun1, gun2}) {
    const float heading = AimAtPlayer(gun.WorldPosition());
    // A left-facing body is mirrored, so the angle is mirrored too: a plane at heading 170 needs
    // the gun at 10.
    gun.SetRotation(facesRight ? heading : WrapDegrees(180 - heading));
  }
}

void MinionSideKick::Shoot() const {
  if (!globals.allowSidekickShoot) return;
  for (const Bone& gun : {gun1, gun2}) {
    FireEnemyBullet({.from = gun.WorldPosition(),
                     .heading = AimAtPlayer(gun.WorldPosition()),
                     .range = 3500_pt,
                     .seconds = 7,
                     .damage = 12,
                     .radius = 0.75f,
                     .picture = "sugar_puff_shots/peppermint",
                     .scale = 0.8f});
  }
}

}  // namespace ww
