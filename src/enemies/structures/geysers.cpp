/*
 * Two kinds of vent are sunk into the floor, and both fire on a cue from their rig: a timer starts
 * the attack animation, and its Attack event calls the method that makes the bullet. The super
 * geyser starts that timer when the plane first comes within range, the electric one in SetUp.
 * What follows a shot hangs on the bullet's end callback: the column bursts into a ring, and a ray
 * drops out of the handle by which the electric geyser's Tick places the orb.
 */
#include "enemies/structures/geysers.h"

#include "core/globals.h"
#include "core/mission/game_shared_data.h"
#include "enemies/attacks/enemy_fire.h"
#include "enemies/steering.h"
#include "engine/render/foresight.h"
#include "player/player_controller.h"

namespace ww {
namespace {
constexpr float kVentY = Globals::LOWERBOUNDARY - 30_pt;
constexpr Vec2 kMouth{0, 200_pt};

// Compared with DistanceSquared, which spares a root on each tick.
constexpr float kWakingDistanceSquared = 10000_pt;
constexpr float kColumnPeriod = 3.5f;
constexpr int kBurstBullets = 12;

constexpr float kFirstRay = 0.1f;
constexpr float kRayPeriod = 4;
/// Next to nothing: it is the shove that matters.
constexpr float kRayDamage = 1.9298879f;

// Runs where the column ends. Twelve bullets at steps of -30 degrees close the circle: 135, 105,
// 75 and so on to -195, one step short of the start.
void Burst(const Bullet& column) {
  FireEnemyFan({.from = column.Position(),
                .heading = 135,
                .range = 700_pt,
                .seconds = 2,
                .damage = 60,
                .picture = "structure_shots/voltOrb",
                .scale = 0.65f,
                .impact = BulletType::EnemyBulletBlueExplosion,
                .ease = kOutCirc},
               kBurstBullets, -360.0f / kBurstBullets);
}
}  // namespace

SuperGeyser& SuperGeyser::Create(ObjectRef parent) {
  Assembly assembly;
  auto& geyser = NewObject("SuperGeyser", parent).Add<SuperGeyser>();
  geyser.BuildBody(
      {.rig = "super_geyser", .animation = "closed", .healthBarAt = Vec2{0, 2.9f}, .sortingOrder = kSortingOrder});
  geyser.UseHitShape("box", HitTest::kBounds);
  geyser.aimHeight = 1.2f;
  geyser.isDestructable = false;
  return geyser;
}

void SuperGeyser::SetUp() {
  SetStats(StockStats());
  SetPosition({Position().x, kVentY});
  OnAnimationEvent("Attack", [this] { LaunchColumn(); });
}

void SuperGeyser::Tick() {
  if (isActivated || DistanceSquared(PlayerPosition(), Position()) >= kWakingDistanceSquared) return;
  // Latched, so that the timer below is started once; flying away again does not put the geyser
  // back to sleep. The first attack begins 3.5 s after it wakes.
  isActivated = true;
  enemySprite->PlayThenLoop("open", "idle");
  Every(schedulerId, kColumnPeriod, kColumnPeriod, [this] { enemySprite->PlayThenLoop("attack", "idle"); });
}

void SuperGeyser::LaunchColumn() {
  // Measured from the lower boundary, the column starts at 170 pt (vent at -30, mouth 200 above
  // it) and rises 600 pt, so the ring bursts at about 770 pt.
  Bullet* column = FireEnemyBullet({.from = Position() + kMouth,
                                    .heading = 90,
                                    .range = 600_pt,
                                    .seconds = 1.5f,
                                    .damage = 200,
                                    .radius = 170_pt,
                                    .picture = {},
                                    .impact = BulletType::EnemyBulletBlueExplosion,
                                    .effect = &Pools().electricBallEffectList,
                                    .ease = kOutExpo,
                                    .onEnd = Burst});
  if (!column) return;
  column->object.SetScale({0.5f, 2});
  ScaleTo(column, 1, 2).Ease(kOutElastic).Play(column->tweenId);
  RotateBy(column, 360, 5).Play(column->tweenId);
}

void ElectricGeyser::Foresee() {
  ForeseeRig("electric_geyser");
  ForeseeRig("geyser_orb");
}

ElectricGeyser& ElectricGeyser::Create(ObjectRef tower, float x, std::string_view skin) {
  Assembly assembly;
  auto& geyser = NewObject("ElectricGeyser", tower).Add<ElectricGeyser>();
  geyser.BuildBody({.rig = "electric_geyser", .animation = "idle", .skin = skin, .sortingOrder = kSortingOrder});
  geyser.enemySprite->object.SetLocalY(0.9f);
  geyser.object.SetLocalX(x);
  geyser.orbEffect = &geyser.object.AddChild<Skeleton>("Orb", "geyser_orb", "idle");
  geyser.orbEffect->SetSorting(SortingLayer::kEnemies);
  geyser.orbEffect->SetActive(false);
  geyser.isDestructable = geyser.takeDamage = false;
  return geyser;
}

void ElectricGeyser::SetUp() {
  SetPosition({Position().x, kVentY});
  Every(schedulerId, kFirstRay, kRayPeriod, [this] { enemySprite->PlayThenLoop("attack", "idle"); });
  OnAnimationEvent("Attack", [this] { Shoot(); });
}

void ElectricGeyser::Tick() {
  // The orb belongs to the geyser but is set on the ray anew each tick, and is hidden once the
  // handle is empty.
  orbEffect->SetActive(newestRay != nullptr);
  if (newestRay) orbEffect->SetPosition(newestRay->Position());
}

void ElectricGeyser::Shoot() {
  // Rays start every 4 s and may fly for 20, so several can be up at once. An older one that ends
  // must not clear the handle of a newer one, hence the comparison. The geyser itself is held by
  // handle because a ray can outlast it.
  const auto forget = [geyser = Handle<ElectricGeyser>(this)](Bullet& ray) {
    if (geyser && geyser->newestRay == &ray) geyser->newestRay = nullptr;
  };
  Bullet* ray = FireEnemyBullet({.from = Position() + kMouth,
                                 .heading = 90,
                                 .range = 10000_pt,
                                 .seconds = 20,
                                 .damage = kRayDamage,
                                 .radius = 135_pt,
                                 .picture = "enemy_shots/ray",
                                 .impact = BulletType::EnemyBulletBlueExplosion,
                                 .pushBack = 0.25f,
                                 .onEnd = forget});
  if (!ray) return;
  newestRay = ray;
  ray->object.SetScale({1, 3});
  ScaleTo(ray, 2, 1.25f).Ease(kOutElastic).Play();
}

}  // namespace ww
