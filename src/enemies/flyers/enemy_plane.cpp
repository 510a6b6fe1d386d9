/*
 * Flies the five common planes, which share one flight and gunnery loop and differ in their
 * `Model`, their stats and a few overrides. `SetUp` calls the virtual `InitStats`, places the
 * plane and ties the guns to animation events. Each `Tick` turns the plane, lets `HandleShooting`
 * choose between the idle and the shooting animation, and moves it. The events of the shooting
 * animation then call `Shoot`, so `allowShooting` and the animation have to change together.
 */
#include "enemies/flyers/enemy_plane.h"

#include "core/data/game_data.h"
#include "core/globals.h"
#include "enemies/attacks/enemy_fire.h"
#include "enemies/attacks/wind_up.h"
#include "enemies/enemy_fall.h"
#include "enemies/steering.h"
#include "player/player_controller.h"

namespace ww {
namespace {
constexpr float kScale = 0.21f;
constexpr float kEntryDistance = 1800_pt;
constexpr float kHighestEntry = 1400_pt;
constexpr float kDegreesPerTurnSpeed = 50;
/// Outside the play area it turns back harder, and under the floor it hardly sinks.
constexpr float kOutsideTurnFactor = 3.5f;
constexpr float kUnderFloorClimbFactor = 0.25f;

constexpr float kFiringCone = 20;
constexpr float kFiringRangeSquared = 10000_pt;
constexpr float kMuzzleOffset = 35_pt;
constexpr float kBulletRange = 3000_pt;
constexpr float kTorpedoPeriod = 2;
constexpr float kWreckChance = 0.85f;

// At difficulty 3, rank 1 gives 6.5 and rank 10 gives 15.5. Planes that pass a fixed rank of 1 get
// stronger with the difficulty but not with the mission.
float BulletDamageAt(int rank) { return static_cast<float>(Globals::difficulty + rank) + 2.5f; }
float MissionBulletDamage() { return BulletDamageAt(Save().currentMission); }
}  // namespace

void EnemyPlane::BuildPlane(const Model& planeModel) {
  model = planeModel;
  BuildBody({.rig = "enemy_plane",
             .animation = "idle",
             .skin = Numbered("enemyPlaneLevel", model.number),
             .scale = kScale,
             .healthBarAt = Vec2{0, -75_pt}});
  // Shots come from animation events, so this also scales the rate of fire: 0.5 halves it and 2
  // doubles it.
  enemySprite->stateTimeScale = model.animationSpeed;
  allowRelocate = true;
}

void EnemyPlane::SetUp() {
  allowFollow = allowDeathParticles = allowPushBack = true;
  InitStats();
  // Its first heading is taken from where it was made, before it is put beside the plane, so one that enters on the
  // far side sets off away from the plane and has to come round.
  enemySprite->object.SetRotation(AimAtPlayer(Position()));
  AddEdgeMarker();
  EnterBesidePlayer(kEntryDistance, RandomRange(0, kHighestEntry));

  // Read at each event and not once here, because `KeepUpright` flips the y scale as the plane
  // turns over. While it is flipped this is -1, and "shootright" fires the gun of the other side.
  const auto upright = [this] { return std::copysign(1.0f, enemySprite->object.Scale().y); };
  OnAnimationEvent("shootright", [this, upright] { Shoot(upright()); });
  OnAnimationEvent("shootleft", [this, upright] { Shoot(-upright()); });
}

float EnemyPlane::UsualHealth() const {
  // With a player of 100 maximum health at difficulty 3 this is 100 + 20 + 2 = 122.
  return player->stats.maxHealth + 20 + static_cast<float>(Globals::difficulty) / 1.5f;
}

void EnemyPlane::Tick() {
  Object& body = enemySprite->object;
  const bool underFloor = Position().y < Globals::LOWERBOUNDARY;
  const bool outside = underFloor || Position().y > globals.UPPERBOUNDARY;
  // A turn speed of 0.85 gives 42.5 inside the play area and 148.75 outside it.
  const float turnRate = kDegreesPerTurnSpeed * stats.turnSpeed * (outside ? kOutsideTurnFactor : 1);
  if (allowFollow) BankTowards(body, AimAtPlayer(Position()), turnRate);
  HandleShooting();

  // The factor applies to the vertical part in both directions, so under the floor it climbs back
  // at a quarter of the rate too.
  const Vec2 course = Direction(body.Rotation()) * Vec2{1, underFloor ? kUnderFloorClimbFactor : 1};
  object.Translate(course * (stats.speed * kPointsPerFrame * DeltaTime()));
  KeepUpright(body, kScale);
}

// Compares squared distances, which saves a square root.
void EnemyPlane::HandleShooting() {
  const bool inPosition = FacesPlayer(enemySprite->object, kFiringCone) &&
                          DistanceSquared(Position(), PlayerPosition()) < kFiringRangeSquared;
  // Acts only when the answer changes. Playing the looped animation anew every frame would hold it
  // at its start, and its shooting events would not be reached.
  if (std::exchange(allowShooting, inPosition) == inPosition) return;
  enemySprite->Play(inPosition ? Numbered("shootEnemyPlane", model.number) : "idle", kLoop);
}

void EnemyPlane::Shoot(float side) {
  // An event can still arrive after the player has left the cone or the range.
  if (!allowShooting) return;
  const float heading = enemySprite->object.Rotation();
  // `seconds` is the time taken to cover `range`, so a larger `bulletSpeed` makes a slower bullet.
  // A `HammerHead` gives 7 / (5 * 0.25) = 5.6 seconds for 3000 points, a `SkyRunner` 5 / (10 *
  // 0.25) = 2. The plane's speed is a divisor and must not be zero.
  FireEnemyBullet({.from = Position().xy() + Direction(135 * side - heading) * kMuzzleOffset,
                   .heading = heading,
                   .range = kBulletRange,
                   .seconds = stats.bulletSpeed / (stats.speed * model.bulletPace),
                   .damage = stats.bulletDamage,
                   .picture = model.bulletPicture,
                   .scale = model.bulletScale});
}

void EnemyPlane::Destroy() { Run(DestroyRoutine()); }

// Spreads the end over two frames. The wreck is made from the plane itself, so it has to come
// before the base `Destroy`. It appears only in a training game with death particles allowed, and
// then 85 times in 100.
Routine EnemyPlane::DestroyRoutine() {
  co_await EndOfFrame{};
  if (RandomValue() < kWreckChance && allowDeathParticles && IsTrainingGame()) {
    EnemyFall::Create().InitFallEnemy(*this, model.number);
  }
  co_await EndOfFrame{};
  Enemy::Destroy();
}

HammerHead& HammerHead::Create() {
  return Build<HammerHead>("HammerHead", {.number = 1, .animationSpeed = 0.5f, .bulletPicture = "enemy_shots/orb"});
}

void HammerHead::InitStats() {
  const float health = UsualHealth();
  SetStats({.health = health,
            .speed = 5,
            .xp = health,
            .bulletDamage = MissionBulletDamage(),
            .bulletSpeed = 7,
            .coinAwarded = 1,
            .turnSpeed = 0.85f});
  SetEnemyDifficulty();
}

Tracker& Tracker::Create() {
  return Build<Tracker>(
      "Tracker", {.number = 2, .animationSpeed = 1.2f, .bulletPicture = "enemy_shots/dartOrange", .bulletScale = 1.5f});
}

void Tracker::InitStats() {
  const float health = UsualHealth();
  SetStats({.maxHealth = 1.5f * health,
            .health = health,
            .speed = 8.5f,
            .xp = health,
            .bulletDamage = 1.5f * BulletDamageAt(1),
            .bulletSpeed = 6,
            .coinAwarded = 2,
            .turnSpeed = 2});
}

// Changes the present stats by an amount, so a second call on the same stats would add up. At a
// multiplier of 1, speed 8.5 becomes 9.7 and `bulletSpeed` 6 becomes 5, which cuts a bullet's
// flight from about 2.8 to 2.1 seconds.
void Tracker::SetEnemySpecialAttributes() {
  stats.speed += 1.2f * Globals::enemySpeedMultiplier;
  stats.bulletSpeed -= 1;
}

Dozer& Dozer::Create() { return Build<Dozer>("Dozer", {.number = 3, .bulletPicture = "enemy_shots/starOrange"}); }

void Dozer::InitStats() {
  const float health = UsualHealth();
  SetStats({.maxHealth = 2.5f * health,
            .health = health,
            .speed = 4,
            .xp = 2.5f * health,
            .bulletDamage = MissionBulletDamage(),
            .bulletSpeed = 5,
            .coinAwarded = 2,
            .turnSpeed = 2});
}

// The two changes pull against each other: a slower plane also has slower bullets. At a multiplier
// of 1 the flight goes from 5 / (4 * 0.25) = 5 seconds to 4 / (3 * 0.25) = 5.3.
void Dozer::SetEnemySpecialAttributes() {
  stats.speed -= Globals::enemySpeedMultiplier;
  stats.bulletSpeed -= 1;
}

Blastor& Blastor::Create() {
  Assembly assembly;
  auto& plane = Build<Blastor>("Blastor", {.number = 4, .bulletPicture = "enemy_shots/orbGreen", .bulletPace = 0.5f});
  // Dividing by the sprite's scale cancels it, so the effect shows at 0.7 whatever `kScale` is.
  plane.windUp = &WindUp::CreateOnBone(*plane.enemySprite, "bay", 0.7f / kScale);
  return plane;
}

void Blastor::InitStats() {
  const float health = UsualHealth();
  SetStats({.maxHealth = 3.5f * health,
            .health = health,
            .speed = 5,
            .xp = 3.5f * health,
            .bulletDamage = 2 * BulletDamageAt(1),
            .bulletSpeed = 5.5f,
            .coinAwarded = 3,
            .turnSpeed = 2});
}

void Blastor::SetUp() {
  EnemyPlane::SetUp();
  // Both loops have the same period and differ only in their start, so the wind-up shows for
  // `WindUp::kSeconds` before each torpedo. That length must not exceed the period.
  Every(schedulerId, kTorpedoPeriod - WindUp::kSeconds, kTorpedoPeriod, [this] { windUp->SetActive(true); });
  Every(schedulerId, kTorpedoPeriod, kTorpedoPeriod, [this] {
    windUp->SetActive(false);
    // Does not look at `allowShooting`, so torpedoes fall even when the guns are silent.
    if (!isDestroyed) LaunchWaterMissile({.from = Position(), .heading = 270});
  });
}

SkyRunner& SkyRunner::Create() {
  return Build<SkyRunner>("SkyRunner", {.number = 5, .animationSpeed = 2, .bulletPicture = "enemy_shots/dart"});
}

void SkyRunner::InitStats() {
  const float health = UsualHealth();
  SetStats({.maxHealth = 3.5f * health,
            .health = health,
            .speed = 10,
            .xp = health,
            .bulletDamage = 3 * MissionBulletDamage(),
            .bulletSpeed = 5,
            .coinAwarded = 4,
            .turnSpeed = RandomRange(1.65f, 2.15f)});
}

// At a multiplier of 1 the speed goes from 10 to 14 while the turn speed is halved, so its curves
// become much wider. `bulletSpeed` is set outright here, not lowered as in the other planes.
void SkyRunner::SetEnemySpecialAttributes() {
  stats.speed += 4 * Globals::enemySpeedMultiplier;
  stats.bulletSpeed = 5;
  stats.turnSpeed /= 2;
}

}  // namespace ww
