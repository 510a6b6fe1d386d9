/*
 * Flies two planes that carry their velocity from frame to frame. `Aim` turns the nose to the
 * player and switches the firing animation, whose events call `Shoot`; `Thrust` moves the plane
 * and then updates `velocity` for the next frame, through `Accelerate` when far off. The derived
 * `SetUp` has to supply the stats, since `Aim` reads the turn speed and `Accelerate` the speed.
 * `DeathWing` aims before it thrusts and `DeathBird` after, so the latter pushes along the heading
 * of the frame before.
 */
#include "enemies/flyers/inertial_plane.h"

#include "core/globals.h"
#include "enemies/attacks/enemy_effects.h"
#include "enemies/attacks/enemy_fire.h"
#include "enemies/steering.h"
#include "player/player_controller.h"

namespace ww {
namespace {
constexpr float kEntryDistance = 1800_pt;
constexpr float kLowestHeight = 1_pt;
constexpr float kFiringCone = 30;
constexpr float kCoastingRangeSquared = 10000_pt;
constexpr float kBrakingRangeSquared = 9500_pt;
constexpr Vec2 kAgility{1, 0.25f};

// Per frame.
constexpr float kFarThrustShare = 0.25f;
constexpr float kBraking = 0.4f;
constexpr float kCoastingDrag = 0.99f;
constexpr float kFastestSinkFactor = 1.5f;

constexpr std::string_view kWingFiring = "shootEnemyPlane7";
constexpr float kMuzzleOffset = 35_pt;
/// In radians, which is how the bird's muzzle comes to sway round its body as it turns.
constexpr float kMuzzlePhase = 45;

// `most` must not be negative, or the bounds given to `std::clamp` would be the wrong way round.
float Limited(float value, float most) { return std::clamp(value, -most, most); }
}  // namespace

void InertialPlane::BuildPlane(const Model& planeModel) {
  model = planeModel;
  BuildBody({.rig = model.rig, .animation = "idle", .scale = kScale, .healthBarAt = Vec2{0, -90_pt}});
  // Given in the sprite's own scaled space: dividing by `kScale` puts the flame 0.85 behind the
  // centre at a size of 1.3.
  boost = &AddThruster(enemySprite, Vec2{-0.85f, 0} / kScale, 1.3f / kScale).object;
  allowRelocate = true;
}

void InertialPlane::SetUp() {
  allowPushBack = true;
  EnterBesidePlayer(kEntryDistance, RandomRange(50_pt, 150_pt));
  AddEdgeMarker();
}

void InertialPlane::Aim() {
  Object& body = enemySprite->object;
  // A turn speed of 100 allows at most about 1.7 degrees a frame at 60 frames a second.
  TurnTowards(body, AimAtPlayer(Position()), stats.turnSpeed * DeltaTime());
  KeepUpright(body, kScale);
  const bool aimed = FacesPlayer(body, kFiringCone);
  // The animation is started only when `aimed` changes, so that it can run on to its shooting
  // events.
  if (std::exchange(allowShooting, aimed) != aimed) enemySprite->Play(aimed ? model.firingAnimation : "idle", kLoop);
}

void InertialPlane::Thrust() {
  const bool boostOn = DistanceSquared(Position(), PlayerPosition()) > kCoastingRangeSquared;
  ActivateBoost(boostOn);
  object.Translate(velocity * kAgility * (kPointsPerFrame * DeltaTime()));
  if (boostOn) {
    Accelerate();
  } else {
    // Sideways speed fades by a hundredth each frame, to about 55% after 60 frames. The sink
    // builds up to 1.5 times the limit: at 0.05 a frame and a limit of 6, level flight reaches -9
    // after 180 frames.
    velocity = {velocity.x * kCoastingDrag, Limited(velocity.y - model.sink, kFastestSinkFactor * speedLimit)};
  }
  // Only the position is held at the floor; `velocity` keeps its downward part until thrust works
  // it off.
  if (Position().y < kLowestHeight) SetPosition({Position().x, kLowestHeight});
}

void InertialPlane::Accelerate() {
  const Vec2 push = Direction(enemySprite->object.Rotation()) * stats.speed;
  // Measured again after this frame's move, so the other branch runs only when that step has
  // carried the plane from beyond the coasting range to within the braking range.
  if (DistanceSquared(Position(), PlayerPosition()) > kBrakingRangeSquared) {
    // At speed 0.35 this adds 0.0875 a frame, so reaching 14 from rest along one axis takes 160
    // frames.
    velocity += push * kFarThrustShare;
  } else {
    velocity += Vec2{push.x, -push.y};
    for (float* part : {&velocity.x, &velocity.y}) {
      // Takes its sign from the part itself, so it slows movement in either direction.
      if (std::abs(*part) > speedLimit) *part -= std::copysign(kBraking, *part);
    }
  }
  // Each axis is limited by itself, so a diagonal may be faster. For a `DeathWing` the limit is 6
  // + 8 = 14.
  const float most = speedLimit + model.overspeed;
  velocity = {Limited(velocity.x, most), Limited(velocity.y, most)};
}

DeathWing& DeathWing::Create() {
  Assembly assembly;
  DeathWing& plane = NewObject("DeathWing").Add<DeathWing>();
  plane.BuildPlane({.rig = "death_wing", .firingAnimation = kWingFiring, .overspeed = 8, .sink = 0.05f});
  return plane;
}

void DeathWing::SetUp() {
  InertialPlane::SetUp();
  SetStats({.health = 1250,
            .speed = 0.35f,
            .regen = 1,
            .xp = 1250,
            .bulletDamage = 150,
            .missileDamage = 150,
            .coinAwarded = 25,
            .turnSpeed = 100});
  // Starts the firing animation at once, but `allowShooting` is still false, so its events launch
  // nothing until `Aim` finds the player in the cone.
  enemySprite->Play(kWingFiring, kLoop);
  OnAnimationEvent("shootleft", [this] { Shoot("rocketLeft"); });
  OnAnimationEvent("shootright", [this] { Shoot("rocketRight"); });
}

void DeathWing::Tick() {
  Aim();
  Thrust();
}

void DeathWing::Shoot(std::string_view rail) {
  if (!allowShooting) return;
  // The rocket starts from the named bone, so no correction is needed for a flipped sprite.
  LaunchHomingMissile({.from = BonePosition(rail),
                       .heading = enemySprite->object.Rotation(),
                       .damage = stats.missileDamage,
                       .speed = 18,
                       .homingMultiplier = 0.5f,
                       .radiusSQ = 90_pt,
                       .picture = "enemy_shots/rocketRed",
                       .scale = 0.8f,
                       .smokes = true});
}

void DeathWing::Destroy() { Run(DestroyRoutine()); }

// Puts the base `Destroy` off until the second end of frame, so the plane still exists for the
// rest of the frame in which it was destroyed.
Routine DeathWing::DestroyRoutine() {
  co_await EndOfFrame{};
  co_await EndOfFrame{};
  Enemy::Destroy();
}

DeathBird& DeathBird::Create() {
  Assembly assembly;
  DeathBird& plane = NewObject("DeathBird").Add<DeathBird>();
  plane.BuildPlane({.rig = "death_bird", .firingAnimation = "shootEnemyPlane8", .overspeed = 3, .sink = 0.1f});
  plane.enemyCollisionRadius = 100_pt;
  plane._jsonScale = kScale;
  plane.allowStack = false;
  return plane;
}

void DeathBird::SetUp() {
  InertialPlane::SetUp();
  // With a player of 100 maximum health at difficulty 3 this is 100 + 20 + 30 = 150.
  const float health = player->stats.maxHealth + 20 + 10 * static_cast<float>(Globals::difficulty);
  SetStats({.health = health,
            .speed = 0.35f,
            .xp = 50,
            .bulletDamage = 7,
            .missileDamage = 4,
            .attackSpeed = 1,
            .coinAwarded = 10,
            .turnSpeed = 100});
  // Scales the member in place, so it must run once for each plane. A multiplier of 1.5 makes the
  // limit 9 and the top speed on each axis 12.
  speedLimit *= Globals::enemySpeedMultiplier;
  OnAnimationEvent("shootleft", [this] { Shoot(); });
}

void DeathBird::Tick() {
  Thrust();
  Aim();
}

void DeathBird::Shoot() {
  if (!allowShooting) return;
  const float heading = enemySprite->object.Rotation();
  const float radians = heading * kRadiansPerDegree;
  // At heading 0 this is about (0.85, 0.53), which puts the muzzle some 30 points ahead and 18 up.
  // It is not a unit vector at other headings: the distance from the centre varies between about
  // 11 and 48 points.
  const Vec2 sway{std::sin(radians + kMuzzlePhase), std::cos(radians - kMuzzlePhase)};
  FireEnemyBullet({.from = Position().xy() + sway * kMuzzleOffset,
                   .heading = heading,
                   .range = 3000_pt,
                   .seconds = 2.5f,
                   .damage = stats.bulletDamage,
                   .picture = "enemy_shots/dartViolet",
                   .pushBack = 0.25f});
}

}  // namespace ww
