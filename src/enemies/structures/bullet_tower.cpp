/*
 * Runs a tower in two phases. Set-up plays the shielded idle and registers the shoot handler; once
 * the shield falls, the shooting animation takes over and the marker is switched on. Each shoot
 * event fires a timed burst of bullet pairs that share one running angle.
 */
#include "enemies/structures/bullet_tower.h"

#include "core/audio_manager.h"
#include "core/globals.h"
#include "enemies/attacks/enemy_fire.h"
#include "enemies/health_bar.h"
#include "player/player_ping.h"

namespace ww {
namespace {
constexpr Vec2 kMuzzle{0, 900_pt};
constexpr int kPairsPerBurst = 30;
constexpr float kPairPeriod = 0.08f;
constexpr float kSpiralStep = 11;
}  // namespace

BulletTower& BulletTower::Create() {
  Assembly assembly;
  auto& tower = NewObject("BulletTower").Add<BulletTower>();
  tower.BuildTower("bullet_tower", 10.2f);
  tower.BuildShield();
  tower.AddHiddenFlames({0, -50_pt}, 3);
  return tower;
}

void BulletTower::SetUp() {
  Attributes values = UsualStats(10000);
  values.bulletDamage = 100;
  values.bulletSpeed = 20;
  values.speed = 10;
  SetStats(values);
  ++globals.numberOfEnemies;
  TakeStand();
  StartGenerator();
  WinsMission(MissionType::BulletTower);

  missionPing = &PlayerPing::Spawn(object, false, PlayerPing::Type::Yellow);
  missionPing->SetPing(false);
  enemySprite->Play("idleBulletShield", kLoop);
  // Thirty pairs at 0.08 seconds take 2.4 seconds and turn the spiral by 330 degrees.
  OnAnimationEvent("shoot",
                   [this] { Sequence(schedulerId).Call([this] { Shoot(); }).Wait(kPairPeriod).Loop(kPairsPerBurst); });
}

void BulletTower::OnShieldDown() {
  enemySprite->Play("idleBulletShoot", kLoop);
  missionPing->SetPing(true);
  Highlight(*missionPing);
}

void BulletTower::Shoot() {
  const Vec2 muzzle = Position() + kMuzzle;
  for (const float side : {90.0f, -90.0f}) {
    // At angle 0 the pair flies straight up and down; the next, at 11, has headings 79 and -101,
    // so the spiral turns clockwise.
    const Bullet* fired = FireEnemyBullet({.from = muzzle,
                                           .heading = side - Pattern1Angle,
                                           .range = 5000_pt,
                                           .seconds = stats.bulletSpeed,
                                           .damage = stats.bulletDamage,
                                           .picture = "structure_shots/eyeball"});
    // Leaves before the angle moves on, so a failed shot does not advance the spiral.
    if (!fired) return;
  }
  PlaySoundAt("zadavaRezBullet2", muzzle);
  Pattern1Angle += kSpiralStep;
}

// Alone among the towers it does not flash.
bool BulletTower::TakeBareHit(float damage) {
  stats.health -= damage;
  healthBar->SetDisplayHealth(HealthFraction());
  RevealHealthBar();
  return ReportIfDead();
}

}  // namespace ww
