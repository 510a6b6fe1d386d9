/*
 * Two gun turrets share one cycle: the changeAnim event swaps the idle and shoot animations and
 * the shoot event fires, while Tick turns the gun bone part of the way to the plane. The ground
 * turret goes dark when a generator dies; the flying one also moves after the plane. Disable parks
 * a turret out of play until kActivateTurret brings it back through Deploy, and each kind has its
 * own Park and Deploy.
 */
#include "enemies/structures/turrets.h"

#include "core/events.h"
#include "core/globals.h"
#include "core/observer.h"
#include "enemies/attacks/enemy_fire.h"
#include "enemies/health_bar.h"
#include "enemies/steering.h"

namespace ww {
namespace {
// Shares of the angle to the plane, per second.
constexpr float kGroundAimRate = 2.5f;
constexpr float kFlyingAimRate = 6.5f;

constexpr float kPivotHeight = 1;
constexpr float kFollowDistanceSquared = 10000_pt;
constexpr float kFollowStep = 10_pt;
/// It closes in on a spiral, this many degrees off the straight way.
constexpr float kFollowSkew = 26.62f;
constexpr float kFlyingShotSkew = -5;
}  // namespace

// The bulletSpeed stat holds the seconds a shot flies, not a speed: both Shoot methods pass it on
// as seconds, so a larger value means a slower bullet.
void GunTurret::Arm(float bulletDamage, float flightSeconds) {
  SetStats({.health = 2400,
            .speed = RandomRange(1.5f, 2.5f),
            .xp = 2400,
            .bulletDamage = bulletDamage,
            .missileDamage = 140,
            .bulletSpeed = flightSeconds,
            .coinAwarded = 15,
            .turnSpeed = RandomRange(0.5f, 1.5f)});
  gunBone = enemySprite->FindBone("gun");
  scheduleUpdate = true;
  Enter(State::kIdle);
  OnAnimationEvent("shoot", [this] { Shoot(); });
  // Neither animation is played as a loop, so this event is what keeps the cycle going.
  OnAnimationEvent("changeAnim", [this] { Enter(currentState == State::kIdle ? State::kShoot : State::kIdle); });
}

void GunTurret::Enter(State state) {
  currentState = state;
  enemySprite->Play(state == State::kIdle ? "idle" : "shoot");
}

void GunTurret::Aim(float share) {
  const float rotation = gunBone.Rotation();
  // Closes a share of the angle that is left, so the gun slows as it comes on target. At 0.02 s a
  // tick the ground rate gives 0.05: a gun 90 degrees off turns 4.5, then about 4.3 of the
  // remaining 85.5.
  gunBone.SetRotation(WrapDegrees(rotation + AngleBetween(rotation, AimAtPlayer(enemySprite->Position())) * share));
}

void GunTurret::Disable() {
  scheduleUpdate = false;
  enemySprite->Play("end");
  Park();
  Observer::RegisterCustomEvent(*this, events::kActivateTurret, [this] {
    scheduleUpdate = true;
    Deploy();
    // Replaces the end animation and starts the cycle again from idle.
    Enter(State::kIdle);
  });
}

Turret& Turret::Create(ObjectRef parent) {
  Assembly assembly;
  auto& turret = NewObject("Turret", parent).Add<Turret>();
  turret.BuildBody({.rig = "turret", .healthBarAt = Vec2{0, 2.5f}, .sortingOrder = kSortingOrder});
  turret.enemySprite->object.SetLocalY(kPivotHeight);
  if (!parent.Get()) turret.StandAt(0);
  turret.isDestructable = false;
  turret.enemyCollisionRadius = 100_pt;
  return turret;
}

void Turret::SetUp() {
  Arm(55, 0.8f);
  // The event does not say which generator fell, so the end of any one shuts down each turret that
  // listens.
  Observer::RegisterCustomEvent(*this, events::kGeneratorDestroyed, [this] { PowerDown(); });
}

void Turret::Tick() {
  // Clamped, so that a frame of 0.4 s or more turns the gun right onto the plane and not past it.
  if (IsAiming()) Aim(Clamp01(kGroundAimRate * DeltaTime()));
}

void Turret::Shoot() {
  FireEnemyBullet({.from = BonePosition("gunShoot"),
                   .heading = gunBone.Rotation(),
                   .range = 2600_pt,
                   .seconds = stats.bulletSpeed,
                   .damage = stats.bulletDamage,
                   .picture = "enemy_shots/shell",
                   .impact = BulletType::EnemyBulletFireballTrail});
}

void Turret::Park() {
  enemySprite->visible = false;
  // The x is kept, so Deploy has just the height to restore.
  SetPosition({Position().x, -4000_pt});
}

void Turret::Deploy() {
  enemySprite->visible = true;
  MoveYTo(object, Globals::LOWERBOUNDARY, 0.35f).Play();
}

void Turret::PowerDown() {
  scheduleUpdate = false;
  enemySprite->Play("end");
  Sequence(tweenId).Then(ColorTo(enemySprite, kBlack, 0.5f));
}

FlyingTurret& FlyingTurret::Create() {
  Assembly assembly;
  auto& turret = NewObject("FlyingTurret").Add<FlyingTurret>();
  turret.BuildBody({.rig = "flying_turret", .healthBarAt = Vec2{-10_pt, -100_pt}, .sortingOrder = -1});
  turret.enemyCollisionRadius = 2;
  return turret;
}

void FlyingTurret::SetUp() {
  allowFollow = true;
  Arm(150, 1.25f);
  EnterBesidePlayer(1800_pt, RandomRange(50_pt, 550_pt));
  healthBar->SetActive(true);
}

void FlyingTurret::Tick() {
  if (!IsAiming()) return;
  Aim(kFlyingAimRate * DeltaTime());
  if (allowFollow) Follow();
}

void FlyingTurret::Follow() {
  if (DistanceSquared(Position(), PlayerPosition()) <= kFollowDistanceSquared) return;
  // A 10 pt step at this skew closes in by about 8.9 pt and drifts about 4.5 pt sideways. Within
  // the follow distance the turret holds still.
  object.Translate(Direction(AimAtPlayer(Position()) + kFollowSkew) * kFollowStep);
}

void FlyingTurret::Shoot() {
  FireEnemyBullet({.from = BonePosition("gunShoot"),
                   .heading = gunBone.WorldHeading() + kFlyingShotSkew,
                   .range = 10000_pt,
                   .seconds = stats.bulletSpeed,
                   .damage = stats.bulletDamage,
                   .radius = 150_pt,
                   .picture = "structure_shots/lance",
                   .impact = BulletType::EnemyBulletFireballTrail,
                   .shrinks = true});
}

void FlyingTurret::Park() {
  SetActive(false);
  // Shares its x with pointToMove, so that Deploy's move is a vertical one.
  SetPosition({pointToMove.x, 3000_pt});
}

void FlyingTurret::Deploy() {
  SetActive(true);
  MoveTo(object, pointToMove, 1.5f).Ease(kLinear).Play(tweenId);
}

}  // namespace ww
