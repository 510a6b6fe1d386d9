/*
 * Times an attack on the friendly tower by a tank or an airship. AddTesla starts the approach once
 * the stats are set; arrival takes the attacker off the enemy list, notes whether there was a
 * tower to hit and calls the subclass's Attack. Destroy reads that note, teslaDestroyed, to decide
 * whether the attacker's end wins the mission.
 */
#include "enemies/targets/besiegers.h"

#include "core/data/game_data.h"
#include "core/mission/mission_manager.h"
#include "enemies/attacks/enemy_fire.h"
#include "enemies/attacks/wind_up.h"
#include "enemies/targets/tesla.h"
#include "player/player_ping.h"
#include "stage/dynamic_zoom.h"

namespace ww {
namespace {
constexpr float kApproachSeconds = 80;
/// From its arrival until it makes off.
constexpr float kGloatSeconds = 4;

constexpr float kShellDroop = 15;
constexpr float kShellRange = 700_pt;
constexpr float kShellArc = 3;
constexpr float kShellDamageFactor = 5;
constexpr int kShards = 5;
constexpr float kShardLead = 0.01f;
constexpr float kShardStep = 20;

constexpr Vec2 kBombBay{70_pt, 100_pt};

void ScatterShards(Vec2 from) {
  // The first shard leaves at -45 and the rest at -65, -85, -105 and -125.
  FireEnemyFan({.from = from,
                .heading = -45,
                .range = 700_pt,
                .seconds = 2,
                .damage = 60,
                .picture = "structure_shots/yarn",
                .scale = 0.65f,
                .impact = BulletType::EnemyBulletBlueExplosion,
                .ease = kInSine},
               kShards, -kShardStep);
}
}  // namespace

void Besieger::SetBesiegerStats(float health, float bulletDamage, float bulletSpeed) {
  SetStats({.health = health,
            .speed = RandomRange(7, 8),
            .bulletDamage = bulletDamage,
            .missileDamage = 10 * PlayerRank(),
            .bulletSpeed = bulletSpeed,
            .coinAwarded = 15,
            .turnSpeed = RandomRange(0.5f, 1.5f)});
  explosionType = ExplosionTypeBoss;
  scheduleUpdate = true;
}

void Besieger::AddTesla(Tesla& target) {
  tesla = &target;
  // Starts early by the length of the wind-up, so that it is over on arrival.
  After(schedulerId, kApproachSeconds - WindUp::kSeconds, [this] { TakeAim(); });
  // The tower's x is read once, here. The tank stops 400 points to its right, the airship 300 to
  // its left.
  Sequence(tweenId).Then(MoveXTo(object, target.Position().x + standOff, kApproachSeconds)).Call([this] {
    enemySprite->PlayThenLoop("shoot", "idle");
    LeaveEnemyList();
    // Has to be set before Attack, whose sequence may end in Destroy.
    teslaDestroyed = tesla != nullptr;
    Attack();
  });
}

void Besieger::Destroy() {
  if (IsObjectiveMission(mission) && !teslaDestroyed) Mission().MissionComplete();
  Enemy::Destroy();
}

FatCat& FatCat::Create() {
  Assembly assembly;
  auto& tank = NewObject("FatCat").Add<FatCat>();
  tank.BuildBody({.rig = "fat_cat",
                  .animation = "idle",
                  .healthBarAt = Vec2{0, 5.2f},
                  .healthBarScale = 2,
                  .sortingOrder = kSortingOrder});
  tank.UseHitShape("box", HitTest::kBounds);
  tank.aimHeight = 2;
  tank.windUp = &WindUp::CreateOnBone(*tank.enemySprite, "gunShoot", 1.6f);
  return tank;
}

void FatCat::SetUp() {
  SetBesiegerStats(8000, 60, 2);
  StandAt(15000_pt);
  DynamicZoom::Create(enemySprite, 2, 400, 1300_pt);
  PlayerPing::Spawn(object, true, PlayerPing::Type::Yellow);
  OnAnimationEvent("shoot", [this] { Shoot(); });
}

void FatCat::TakeAim() { windUp->SetActive(true); }

void FatCat::Attack() {
  if (tesla) tesla->Doom(1);
  // Leaves through Escape, which goes straight to Enemy::Destroy and so past the check for a win.
  Sequence(tweenId).Wait(kGloatSeconds).Then(MoveBy(object, {-10000_pt, 0}, 3)).Call([this] { Escape(); });
  Mission().MissionFailed();
}

void FatCat::Shoot() {
  windUp->SetActive(false);
  const Bone muzzle = enemySprite->FindBone("gunShoot");
  const Vec2 from = muzzle.WorldPosition();
  // Fixed at the moment of firing, so the shell and its shards share one point even if the tank
  // moves on.
  const Vec2 landing = from + Direction(muzzle.WorldHeading() - kShellDroop) * kShellRange;
  Bullet* shell = PlaceEnemyBullet({.from = from,
                                    .damage = stats.bulletDamage * kShellDamageFactor,
                                    .radius = 100_pt,
                                    .picture = "structure_shots/yarn",
                                    .impact = BulletType::EnemyBulletBlueExplosion});
  // Without a shell there must be no shards either, so this comes before both are scheduled.
  if (!shell) return;
  // Here bulletSpeed serves as the flight time: 2 s, with the shards out at 1.99. The tween runs
  // under the shell's own id, not the tank's.
  JumpTo(shell, landing, kShellArc, 1, stats.bulletSpeed).Play(shell->tweenId).Call([shell] { shell->HasHit(); });
  // The shards are out a step before the shell bursts where it lands.
  After(schedulerId, stats.bulletSpeed - kShardLead, [landing] { ScatterShards(landing); });
}

Balloon& Balloon::Create() {
  Assembly assembly;
  auto& airship = NewObject("Balloon").Add<Balloon>();
  airship.BuildBody({.rig = "bomber_balloon",
                     .animation = "idle",
                     .healthBarAt = Vec2{0, -2.7f},
                     .healthBarScale = 2,
                     .sortingOrder = -3});
  airship.UseHitShape("box", HitTest::kBounds);
  airship.bomb = &airship.object.AddChild<Sprite>("Bomb", "structure_shots/bigBomb");
  airship.bomb->SetSorting(SortingLayer::kEnemies, -4);
  airship.bomb->SetActive(false);
  return airship;
}

void Balloon::SetUp() {
  // Health grows with the mission number: mission 5 gives 3000. The result is above zero from
  // mission 2 on.
  SetBesiegerStats(900 * static_cast<float>(Save().currentMission) - 1500, PlayerRank(), 7);
  SetPosition({-10000_pt, 900_pt});
  AddMarkersShortly();
  Tag = Tesla::kImmune;
}

void Balloon::Attack() {
  if (tesla) {
    ReleaseBomb();
    // The 2 s match the bomb's wait of 0.75 s and fall of 1.25 s in ReleaseBomb, so change them
    // together.
    tesla->Doom(2, [] { Mission().MissionFailed(); });
  }
  // If there was a tower to bomb, teslaDestroyed is already set and this Destroy brings no win.
  Sequence(tweenId).Wait(kGloatSeconds).Then(MoveBy(object, {4000_pt, 0}, 5)).Call([this] { Destroy(); });
}

// Reads the tower's position while it builds the sequence, so call it only with tesla set.
void Balloon::ReleaseBomb() {
  bomb->object.SetLocalPosition(kBombBay);
  Sequence(*bomb)
      .Wait(0.75f)
      .Call([this] { bomb->SetActive(true); })
      .Then(MoveTo(bomb, tesla->Position(), 1.25f).Ease(kLinear))
      .Call([this] { bomb->SetActive(false); });
}

}  // namespace ww
