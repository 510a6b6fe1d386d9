// What the dragons spit.

#include "bosses/dragons/dragon_fire.h"

#include "bosses/dragons/dragon.h"
#include "core/globals.h"
#include "core/mission/game_shared_data.h"
#include "enemies/attacks/fireball.h"
#include "enemies/steering.h"
#include "stage/bullet_child_effect.h"

namespace ww {
namespace {
constexpr float kTiredSpeed = 0.8f;
constexpr float kSwellSeconds = 0.25f;

// The breath weaves, and where in its wave it starts is its rotation.
constexpr float kRisingBreath = 100;
// Half a turn from `kRisingBreath`, so the two breaths start at opposite points of the wave.
constexpr float kFallingBreath = 280;
constexpr float kBreathSeconds = 12;
constexpr float kBreathFlameScale = 1.3f;

constexpr Vec2 kSkyShotFlight{500_pt, 1500_pt};
constexpr float kShotRange = 3000_pt;
constexpr float kBlastFlameScale = 2.6f;

bool HasFreeFlame() { return Pools().fireballEffectList.FindFree(); }
}  // namespace

Bullet* FireDragonFireball(const EnemyShot& shot) {
  Bullet* bullet = HasFreeFlame() ? FireEnemyBullet(shot) : nullptr;
  // Reached with a null bullet too, so `DressAsFireball` has to go on accepting one.
  DressAsFireball(bullet, FireColor::kRed);
  return bullet;
}

void Dragon::Shoot(bool isUp) {
  // Breath events that still arrive in kill mode or after death do nothing.
  if (!IsAtHerPost()) return;
  LowerHealthBar();
  // Asked before a bullet is placed, because the fireball below is used with no null test.
  if (!HasFreeFlame()) return;
  // With `bulletDamage` at 200 the difficulty factors give 100, 200 or 400.
  Bullet* bullet = PlaceEnemyBullet({.from = BonePosition("fire"),
                                     .damage = stats.bulletDamage * ByDifficulty(0.5f, 1.0f, 2.0f),
                                     .radius = 120_pt,
                                     .picture = {}});
  if (!bullet) return;

  bullet->object.SetRotation(isUp ? kRisingBreath : kFallingBreath);
  bullet->duration = kBreathSeconds;
  bullet->ResetWithDelay();
  Fireball* fireball = DressAsFireball(bullet, FireColor::kRed, true);
  // The side she faces is read once, at launch; turning later doesn't change this breath.
  fireball->moveFireballLeft = FacesLeft();
  fireball->object.SetScale(kBreathFlameScale);
  enemySprite->stateTimeScale = kTiredSpeed;
}

void Dragon::ShootUpEvent() {
  // From the right station the flight is (-500, 1500): a heading of about 108 degrees and a length
  // of about 1581 points, covered in one second. From the left station x is positive, so the shot
  // leans inward from both ends.
  const Vec2 flight = kSkyShotFlight * Vec2{_dragonPosition == DragonPosition::RIGHT ? -1.0f : 1.0f, 1};
  Bullet* bullet = FireDragonFireball({.from = BonePosition("fire"),
                                       .heading = Heading(flight),
                                       .range = Length(flight),
                                       .seconds = 1,
                                       .damage = stats.bulletDamage * 4,
                                       .radius = 220_pt,
                                       .picture = kDragonFireHalo,
                                       .scale = 0.5f,
                                       .ease = kOutQuad});
  // Swells from 0.5 to 3 in the first quarter second.
  if (bullet) ScaleTo(bullet, 3, kSwellSeconds).Play();
}

// Has no `IsAtHerPost` test, so it works in kill mode as well. With `bulletDamage` at 200 it does
// 300.
void Dragon::ShootAtYou() {
  const Vec2 mouth = BonePosition("fire");
  Bullet* bullet = FireDragonFireball({.from = mouth,
                                       .heading = AimAtPlayer(mouth),
                                       .range = kShotRange,
                                       .seconds = 1,
                                       .damage = stats.bulletDamage * 1.5f,
                                       .radius = 200_pt,
                                       .picture = kDragonFireHalo});
  if (!bullet) return;
  ScaleTo(bullet, 2, kSwellSeconds).Play();
  enemySprite->timeScale = kTiredSpeed;
}

void Dragon::ZeduzadAttack() {
  const Vec2 paw = BonePosition("zeduzadAttack");
  Bullet* bullet = FireEnemyBullet({.from = paw,
                                    .heading = AimAtPlayer(paw),
                                    .range = kShotRange,
                                    .seconds = 1.5f,
                                    .damage = stats.bulletDamage,
                                    .radius = 250_pt,
                                    .picture = {},
                                    .ease = kOutQuad});
  // Without a bullet there is no burst at the paw and no slowing either.
  if (!bullet) return;
  // Flames are optional here, unlike in `FireDragonFireball`: when none can be had, the bullet
  // still flies.
  if (Fireball* fireball = DressAsFireball(bullet, FireColor::kBlue)) fireball->object.SetScale(kBlastFlameScale);
  bullet->bulletType = BulletType::EnemyBulletBlueExplosion;

  flameThrowerAnimator->SetActive(true);
  flameThrowerAnimator->SetPosition(paw - Vec2{100_pt, 0});
  flameThrowerAnimator->Play("flame4");
  enemySprite->timeScale = kTiredSpeed;
}

}  // namespace ww
