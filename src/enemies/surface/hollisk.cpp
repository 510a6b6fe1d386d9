/*
 * Spawns a gunboat to the right of the plane and runs it on timers and animation events. SetUp
 * registers them: one timer refreshes the hit box, one starts the salvo animation, whose shoot
 * event calls Shoot, and two more show the wind-up and launch the missile. Tick moves the boat
 * along its patrol, and Destroy books the point in a ship mission.
 */
#include "enemies/surface/hollisk.h"

#include "core/data/game_data.h"
#include "core/globals.h"
#include "core/mission/mission_manager.h"
#include "enemies/attacks/enemy_fire.h"
#include "enemies/attacks/wind_up.h"

namespace ww {
namespace {
constexpr float kBoundsPeriod = 0.3f;
constexpr float kSalvoPeriod = 6;
constexpr float kMissilePeriod = 3;

bool ShipsCount() { return Mission().missionType == MissionType::KillShips && IsPlayerFlying(); }
}  // namespace

Hollisk& Hollisk::Create() {
  Assembly assembly;
  Hollisk& boat = NewObject("Hollisk").Add<Hollisk>();
  boat.BuildBody({.rig = "gunboat", .healthBarAt = Vec2{0, 2.5f}, .healthBarScale = 1.4f, .sortingOrder = -3});
  boat.boundingBox = &boat.object.Add<BoxCollider>(Vec2{4.9f, 2}, Vec2{0, 0.6f});
  boat.windUp = &WindUp::Create(boat, {0, 0.35f}, 1.1f);
  boat.explosionType = ExplosionTypeShip;
  boat.allowRelocate = true;
  return boat;
}

void Hollisk::SetUp() {
  const auto rank = static_cast<float>(Save().TrainingLevel);
  SetStats({.health = 1200,
            .speed = RandomRange(4, 5),
            .xp = 1200,
            .bulletDamage = 7,
            .missileDamage = 10 * rank,
            .bulletSpeed = 7,
            .coinAwarded = 20,
            .turnSpeed = RandomRange(0.5f, 1.5f)});
  stats.bulletDamage = rank;
  SetPosition({PlayerPosition().x + RandomRange(15, 17), Globals::LOWERBOUNDARY});
  scheduleUpdate = true;
  if (ShipsCount() && IsTrainingGame() && Mission().totalPoints != Mission().totalPointsRequired) {
    AddEdgeMarker();
    allowRelocate = false;
  }

  PlayThenIdle("ship1");
  OnAnimationEvent("shoot", [this] { Shoot(); });
  // CheckCollision tests this stored copy, which can trail the hull by up to 0.3 s.
  Every(schedulerId, 0, kBoundsPeriod, [this] { bounds = boundingBox->Bounds(); });
  Every(schedulerId, kSalvoPeriod, kSalvoPeriod, [this] { PlayThenIdle("shoot"); });
  // Has the same period as the launch but starts WindUp::kSeconds earlier, so the warning stays
  // that far ahead. Missiles are due at 3, 6, 9 and 12 s, so every second one coincides with the
  // start of a salvo.
  Every(schedulerId, kMissilePeriod - WindUp::kSeconds, kMissilePeriod, [this] { windUp->SetActive(true); });
  Every(schedulerId, kMissilePeriod, kMissilePeriod, [this] { LaunchMissile(); });
}

void Hollisk::PlayThenIdle(std::string_view animation) { enemySprite->PlayThenLoop(animation, "idleone"); }

// Call it after Init, because SetUp would overwrite these stats. The assignment replaces the whole
// struct, so health has to be filled in afterwards.
void Hollisk::Boss() {
  isBoss = true;
  stats = {.speed = RandomRange(1.5f, 2.5f),
           .xp = 2400,
           .bulletDamage = 42,
           .missileDamage = 140,
           .bulletSpeed = 7,
           .coinAwarded = 15,
           .turnSpeed = RandomRange(0.5f, 1.5f)};
  stats.SetFullHealth(2400);
}

void Hollisk::Tick() {
  if (!scheduleUpdate) return;
  if (isBoss) globals.bossPosition = Position();
  if (patrol.Advance(object, stats.speed * kUnitsPerSpeed * DeltaTime())) enemySprite->SetFlipX(patrol.movingLeft);
}

void Hollisk::Shoot() {
  CreateBullet("gunBurst");
  CreateBullet("gunBurst2");
}

void Hollisk::CreateBullet(std::string_view muzzle) {
  // Position and heading both come from the bone, so the shell follows the gun's pose at that
  // moment.
  const Bone gun = enemySprite->FindBone(muzzle);
  FireEnemyBullet({.from = gun.WorldPosition(),
                   .heading = gun.WorldHeading(),
                   .range = 1000_pt,
                   .seconds = 3,
                   .damage = stats.bulletDamage,
                   .picture = "enemy_shots/shell"});
}

void Hollisk::LaunchMissile() {
  windUp->SetActive(false);
  // A missile does twice the damage of a shell, so 84 for a flagship with its 42.
  LaunchHomingMissile({.from = Position(), .heading = AimAtPlayer(Position()), .damage = 2 * stats.bulletDamage});
}

void Hollisk::Destroy() {
  const bool scores = IsTrainingGame() || IsSurvivalGame();
  if (scores && ShipsCount()) Mission().AddPoint();
  Enemy::Destroy();
}

}  // namespace ww
