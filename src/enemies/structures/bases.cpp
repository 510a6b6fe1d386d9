/*
 * Assembles two kinds of fortress and sets them going. Creation builds the wall, soldiers, hidden
 * flames and towers; set-up then fills in the stats, moves the wall to its site and only after
 * that starts the soldiers, towers and mines, since the mines are laid relative to it. A repeating
 * check lights the flames once the mission is complete. The fortress itself wins a mission only
 * when it is destroyed and the mission is of its type.
 */
#include "enemies/structures/bases.h"

#include "core/globals.h"
#include "core/mission/mission_manager.h"
#include "enemies/attacks/enemy_effects.h"
#include "enemies/attacks/enemy_fire.h"
#include "enemies/structures/control_tower.h"
#include "enemies/structures/laser_tower.h"
#include "enemies/structures/soldier.h"
#include "enemies/structures/turrets.h"

namespace ww {
namespace {
constexpr Vec2 kSite{40, -2.6f};
constexpr float kFirePlaces[] = {-8.4f, -5, -1.4f, 2, 5.2f, 8.6f};
constexpr float kWatchPeriod = 0.3f;

// Sixteen mines 3 apart make a row 45 long, starting 2500 points left of the site.
constexpr int kMines = 16;
constexpr float kFirstMine = -2500_pt;
constexpr float kMineGap = 3;

struct TowerPost {
  float x;
  float healthFactor;
};
constexpr std::array<TowerPost, 3> kTowerPosts{{{-8, 0.8f}, {0, 2}, {8, 0.8f}}};
constexpr float kTowerFooting = 0.485f;
constexpr float kBaseSoldiers[] = {-5.2f, -3, 3, 5.2f};

struct TurretPost {
  float x;
  float damageFactor;
};
constexpr std::array<TurretPost, 4> kTurretPosts{{{-9.3f, 1.5f}, {9.3f, 1.5f}, {-6.9f, 1}, {-4.5f, 1}}};
constexpr float kLaserBaseSoldiers[] = {-2.6f, 2.9f};
}  // namespace

void Fortress::BuildFortress(std::string_view skin, std::span<const float> soldierPosts) {
  // The wall hides the feet of all that stands on it.
  constexpr int kWallOrder = kSortingOrder + 3;
  BuildBody({.rig = "fortress", .animation = "idle", .skin = skin, .healthBarAt = Vec2{}, .sortingOrder = kWallOrder});
  for (const float x : soldierPosts) soldierArray.push_back(&Soldier::Create(object, {x, kWallHeight}, kWallOrder - 1));
  for (const float x : kFirePlaces) {
    flameAnim.push_back(&AddFlame(object, {x, kWallHeight}, 1.5f));
    flameAnim.back()->SetActive(false);
  }
  explosionType = ExplosionTypeBuilding;
  // Without an aim height LateUpdate throws the aim offset far away, so the assist ignores a wall
  // that shots pass through.
  aimHeight.reset();
}

void Fortress::SetUp() {
  const float health = 700 * PlayerRank();
  SetStats({.health = health,
            .speed = RandomRange(7, 8),
            .xp = health / 2,
            .bulletDamage = PlayerRank(),
            .missileDamage = 10 * PlayerRank(),
            .bulletSpeed = 7,
            .coinAwarded = 15,
            .turnSpeed = RandomRange(0.5f, 1.5f)});
  SetPosition(kSite);
  for (Soldier* soldier : soldierArray) soldier->Init();
  SpawnTowers();
  SpawnMines();
  Every(schedulerId, kWatchPeriod, kWatchPeriod, [this] { BurnIfBeaten(); });
}

void Fortress::SpawnMines() const {
  for (int laid = 0; laid < kMines; ++laid) {
    const Vec2 place{Position().x + kFirstMine + kMineGap * static_cast<float>(laid),
                     Globals::LOWERBOUNDARY + RandomRange(0, 0.3f)};
    Mine* mine = LayMine({.from = place, .damage = 1200, .lifetime = 500});
    // Getting no mine back ends the whole row, not just this place.
    if (!mine) return;
    mine->StopSpinning();
  }
}

void Fortress::BurnIfBeaten() {
  // The flag is only set once the mission is complete, so earlier checks leave it alone and later
  // ones stop here.
  if (!globals.isMissionComplete || std::exchange(isOnFire, true)) return;
  for (Skeleton* flame : flameAnim) {
    flame->SetActive(true);
    flame->timeScale = RandomRange(0.8f, 1.2f);
  }
  for (Soldier* soldier : soldierArray) soldier->RunAbout();
}

void Fortress::Fall(MissionType type) {
  // Only a matching objective mission is won; in any other the fall is just heard.
  if (IsObjectiveMission(type)) {
    Mission().MissionComplete();
    Mission().Location = {};
  }
  PlayCollapseSound();
}

EnemyBase& EnemyBase::Create() {
  Assembly assembly;
  auto& base = NewObject("EnemyBase").Add<EnemyBase>();
  base.BuildFortress({}, kBaseSoldiers);
  for (Handle<ControlTower>& tower : base.controlTowers) tower = &ControlTower::Create(base);
  return base;
}

void EnemyBase::SpawnTowers() {
  for (size_t index = 0; index < kTowerPosts.size(); ++index) {
    const TowerPost& post = kTowerPosts[index];
    ControlTower& tower = *controlTowers[index];
    // The tower's own set-up writes its stats and position, so Init must come before the changes
    // below.
    tower.Init();
    // Only the cannons that point out to sea are manned.
    tower.allowLeftCannon = post.x < 0;
    // The middle post at 0 passes neither test, so that tower fires no salvoes.
    tower.allowRightCannon = post.x > 0;
    tower.stats.SetFullHealth(tower.stats.health * post.healthFactor);
    tower.SetEnemyDifficulty();
    tower.object.SetLocalPosition({post.x, kTowerFooting});
  }
  globals.zoomValueWhileGame = 400_pt;
}

LaserBase& LaserBase::Create() {
  Assembly assembly;
  auto& base = NewObject("LaserBase").Add<LaserBase>();
  base.BuildFortress("laser", kLaserBaseSoldiers);
  base.laserTower = &LaserTower::Create(base);
  for (Handle<Turret>& gun : base.turret) gun = &Turret::Create(base);
  return base;
}

void LaserBase::SpawnTowers() {
  laserTower->Init();
  laserTower->stats.bulletDamage = 5;
  laserTower->object.SetLocalPosition({});
  for (size_t index = 0; index < kTurretPosts.size(); ++index) {
    Turret& gun = *turret[index];
    gun.Init();
    // Multiplies what Init has just set; the outer pair at 9.3 hits half as hard again as the
    // inner ones.
    gun.stats.bulletDamage *= kTurretPosts[index].damageFactor;
    gun.object.SetLocalPosition({kTurretPosts[index].x, kWallHeight});
  }
  globals.zoomValueWhileGame = 500_pt;
}

// Unlike the other base, this one goes on to the usual enemy destruction after it has reported its
// fall.
void LaserBase::Destroy() {
  Fall(MissionType::EnemyLaserBase);
  Enemy::Destroy();
}

}  // namespace ww
