/*
 * Runs a spider that keeps walking to the plane, attacking and resting. SetUp drops it in and
 * starts the coroutine Hunt, which sets the pace, while animation events switch the laser or fire
 * the gun in between. Tick deals with the laser alone and cuts the beam off at the plane while it
 * burns.
 */
#include "enemies/surface/little_spiders.h"

#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "enemies/attacks/enemy_fire.h"
#include "enemies/attacks/wind_up.h"
#include "enemies/health_bar.h"
#include "enemies/steering.h"

namespace ww {
namespace {
constexpr float kBeamReach = 64_pt;
constexpr float kBeamDamagePerFrame = 5;
constexpr float kEntryScatter = 200_pt;
/// It walks to somewhere on the right of the plane.
constexpr float kLeastLead = -2_pt;
constexpr float kLeadScatter = 5;
constexpr float kLeastZoom = 2_pt;

constexpr float kEntrySeconds = 2;
constexpr float kLaserSeconds = 2.45f;
constexpr float kGunSeconds = 1.85f;
constexpr float kRestSeconds = 1;

float DifficultyFactor() { return ByDifficulty(0.5f, 1.0f, 1.5f); }
}  // namespace

LittleSpiders& LittleSpiders::Create() {
  Assembly assembly;
  LittleSpiders& spider = NewObject("LittleSpiders").Add<LittleSpiders>();
  // The spider stands at kStandingHeight, so subtracting that puts the bar at LOWERBOUNDARY in the
  // world.
  spider.BuildSpider("laser", kBeamReach, {-10_pt, Globals::LOWERBOUNDARY - kStandingHeight});
  spider.healthBar->DrawOverTheWater();
  spider.laserImpact = &spider.laser->object.AddChild<Skeleton>("Impact", "laser_impact", "animation");
  spider.laserImpact->SetSorting(SortingLayer::kEnemies);
  spider.isLittleSpider = true;
  return spider;
}

void LittleSpiders::CreateWithType(SpiderType type) {
  currentSpiderType = type;
  Init();
}

void LittleSpiders::SetUp() {
  if (HasGun()) enemySprite->SetSkin("gunner");
  Enter(PlayerPosition().x + RandomRange(-kEntryScatter, kEntryScatter), 2500, 40);
  // Enter has set 2500, which the factor turns into 1250, 2500 or 3750.
  stats.SetFullHealth(stats.health * DifficultyFactor());
  AddEdgeMarker();
  OnAnimationEvent("littleShoot", [this] { ShootGun(); });
  OnAnimationEvent("land", [] {
    Director().ShakeCamera(5, 3);
    globals.zoomValueWhileGame = std::max(globals.zoomValueWhileGame, kLeastZoom);
  });
  Run(Hunt());
}

Routine LittleSpiders::Hunt() {
  WindUpBeforeWalkIn(kEntrySeconds);
  co_await Seconds{kEntrySeconds};
  healthBar->SetActive(true);
  while (true) {
    const float target = PlayerPosition().x + RandomRange(kLeastLead, kLeastLead + kLeadScatter);
    WalkTo(target).Play();
    // Hunt does not wait on the tween itself, so this must be worked out from the same target.
    co_await Seconds{SecondsToWalk(target)};

    enemySprite->Play(HasGun() ? "littleShoot" : "littleLaser", kLoop);
    if (HasGun()) ShootGun();
    co_await Seconds{HasGun() ? kGunSeconds : kLaserSeconds};

    // Leaving the attack loop can skip its littleLaserOff event, so the beam is switched off by
    // hand.
    laser->SetActive(false);
    enemySprite->Play("littleIdle", kLoop);
    WindUpBeforeWalkIn(kRestSeconds);
    co_await Seconds{kRestSeconds};
  }
}

void LittleSpiders::WindUpBeforeWalkIn(float seconds) {
  // The seconds passed in must match the wait that follows in Hunt, or the wind-up would not be
  // over as the walk begins.
  if (HasGun()) After(schedulerId, seconds - WindUp::kSeconds, [this] { windUp->SetActive(true); });
}

void LittleSpiders::Tick() {
  if (!laser->IsActive()) return;
  const bool burns = IsPlayerInBeam() && BurnPlayer(kBeamDamagePerFrame);
  // With the muzzle at -2 and the plane at 3 the beam is 5 long; a plane below the muzzle gives 0
  // instead of a negative scale.
  const float length = burns ? std::max(PlayerPosition().y - Muzzle().y, 0.0f) : kFullBeamLength;
  SetBeamLength(length);
  laserImpact->object.SetLocalX(length);
}

void LittleSpiders::ShootGun() {
  windUp->SetActive(false);
  EnemyShot shot{.from = Muzzle(),
                 .heading = 135,
                 .range = 5000_pt,
                 .seconds = 2,
                 .damage = stats.bulletDamage * DifficultyFactor(),
                 .radius = 55_pt,
                 .picture = "enemy_shots/dartOrange"};
  // The three headings are 135, 90 and 45.
  FireEnemyFan(shot, 3, -45);

  // Two more skim the ground, against a plane that hides beside it.
  shot.heading = 180;
  // The ground pair, at 180 and 360, does the plain 40 at any difficulty, while the fan does 20,
  // 40 or 60.
  shot.damage = stats.bulletDamage;
  FireEnemyFan(shot, 2, 180);
}

}  // namespace ww
