/*
 * Runs one dragon from set-up to death. At her post she loops the attack animation and animation
 * events fire her shots, while timers refresh her hit boxes, send her across the river and try the
 * close blast. `EnterKillMode` ends that routine: `IsAtHerPost` turns false, and `Tick` starts
 * driving the state machine and the head. `SetUp` must have run before `EnterKillMode` or
 * `Destroy`, since both use the state machine it makes.
 */
#include "bosses/dragons/dragon.h"

#include "bosses/dragons/dragon_manager.h"
#include "core/audio_manager.h"
#include "core/events.h"
#include "core/observer.h"
#include "enemies/end_of_frame.h"
#include "enemies/health_bar.h"
#include "enemies/steering.h"

namespace ww {
namespace {
constexpr float kStationHeight = 300_pt;
constexpr float kStationsApart = DragonManager::GROUND_WIDTH - 200_pt;
constexpr float kCrossingSeconds = 2;
constexpr float kHitRange = 400_pt;
constexpr float kBlastRange = 500_pt;
constexpr float kHeadTurnRate = 3;
constexpr int kRestsAfterVolley = 5;
constexpr float kDeathSeconds = 1;

constexpr int kBlastTrack = 1;
constexpr int kRageTrack = 2;
constexpr int kSortingOrder = -2;
}  // namespace

Dragon& Dragon::Create(ObjectRef parent) {
  Assembly assembly;
  Dragon& dragon = NewObject("Dragon", parent).Add<Dragon>();
  dragon.BuildBody({.rig = "dragon",
                    .skin = "dragonBlue",
                    .healthBarAt = Vec2{0, 5.5f},
                    .healthBarScale = 2,
                    .sortingOrder = kSortingOrder});
  Skeleton& body = *dragon.enemySprite;
  for (size_t box = 0; box < dragon.colliders.size(); ++box) {
    // Boxes are numbered from one, so index 0 follows box1 and index 8 follows box9.
    dragon.colliders[box] = &body.object.Add<SlotCollider>(body, Format("box{}", box + 1));
  }
  dragon.explosionType = ExplosionTypeBoss;
  dragon.SetActive(false);
  return dragon;
}

void Dragon::SetUp() {
  InitStateMachine();
  SetStats({.health = 35000,
            .speed = 2,
            .xp = 50,
            .bulletDamage = 200,
            .missileDamage = 4,
            .coinAwarded = 10,
            .turnSpeed = 2});
  SetAnimationMix();
  // The right station is fixed here from the plane's present x, and the left one is measured from
  // it.
  _initialPosition = {PlayerPosition().x + DragonManager::kEntryDistance, kStationHeight};
  SetPosition(_initialPosition);
  enemySprite->SetActive(false);

  flameThrowerAnimator = &NewObject("DragonBlast").Add<Skeleton>("dragon_blast");
  flameThrowerAnimator->SetSorting(SortingLayer::kEnemies, kSortingOrder + 1);
  flameThrowerAnimator->object.SetScale(3);
  flameThrowerAnimator->object.SetRotation(180);
  flameThrowerAnimator->SetActive(false);

  ListenToAnimation();
  Every(schedulerId, 1, 1, [this] { UpdateBounds(); });
  Every(schedulerId, 3, 3, [this] { CheckZeduzadAttack(); });
  scheduleUpdate = true;
}

void Dragon::InitStateMachine() {
  _dragonStateMachine = DragonStateMachine::Create(*this);
  _dragonStateMachine->AddState<DragonStateIdle>();
  _dragonStateMachine->AddState<DragonStateFly>();
  _dragonStateMachine->AddState<DragonStateAttack>();
  _dragonStateMachine->AddState<DragonStateDeath>();
}

void Dragon::SetAnimationMix() {
  static constexpr AnimationMix kMixes[] = {
      {"idle", "fly", 0.5f},       {"fly", "idle", 0.5f},
      {"idle", "attack", 0.5f},    {"attack", "fly", 0.5f},
      {"fly", "attack", 0.5f},     {"attack", "shootUp", 0.35f},
      {"shootUp", "idle", 0.5f},   {"fly", "attackAim", 0.35f},
      {"attackAim", "fly", 0.35f}, {"attackAim", "attackAim", 0.15f},
  };
  SetMixes(*enemySprite, kMixes);
}

void Dragon::ListenToAnimation() {
  OnAnimationEvent("shootUp", [this] { Shoot(true); });
  OnAnimationEvent("shootDown", [this] { Shoot(false); });
  OnAnimationEvent("shootSky", [this] { ShootUpEvent(); });
  OnAnimationEvent("shootAim", [this] { ShootAtYou(); });
  OnAnimationEvent("zeduzadAttack", [this] { ZeduzadAttack(); });
  OnAnimationEvent("fireWater", [] { Observer::DispatchCustomEvent(events::kRiverFire); });
  OnAnimationEvent("startFire", [] { PlaySound(AudioType::Explosion, "startFire", 0.5f); });
  OnAnimationEvent("dragonAttack", [this] { PlaySoundAt("dragonAttack", Position()); });
}

void Dragon::EntryFly() {
  enemySprite->SetActive(true);
  enemySprite->Play("flyUp");
  for (std::string_view animation : {"idle", "fireWater", "idle"}) enemySprite->Queue(animation);
  enemySprite->Queue("attack", kLoop);
}

void Dragon::Entry() {
  enemySprite->SetActive(true);
  enemySprite->Play("flyUp");
  enemySprite->Queue("idle");
  enemySprite->Queue("attack", kLoop);
}

void Dragon::ShootUp() {
  if (!IsAtHerPost()) return;
  LowerHealthBar();
  enemySprite->Play("shootUp");
  for (int rest = 0; rest < kRestsAfterVolley; ++rest) enemySprite->Queue("idle");
  enemySprite->Queue("attack", kLoop);
}

void Dragon::EnterKillMode() {
  _killMode = true;
  // Stops a crossing under way; its closing callback would put her back in the attack loop.
  stationMove.Kill();
  _dragonStateMachine->SetState<DragonStateFly>();
  enemySprite->Play("enraged", kLoop, {.track = kRageTrack});
  LowerHealthBar();
}

void Dragon::LowerHealthBar() {
  // A later hit can show the bar again; it then appears at this lower place.
  healthBar->object.SetLocalY(-200_pt);
  healthBar->SetActive(false);
}

void Dragon::UpdateBounds() {
  // Refreshed before the return below, so the boxes keep following her in kill mode, when she no
  // longer changes ends.
  std::ranges::transform(colliders, bounds.begin(), &Collider::Bounds);
  if (!_allowChangeLocations || _killMode) return;
  if (_dragonPosition == DragonPosition::LEFT && PlayerPosition().x < Position().x) {
    MoveRight();
  } else if (_dragonPosition == DragonPosition::RIGHT && PlayerPosition().x > Position().x) {
    MoveLeft();
  }
}

void Dragon::MoveToStation(DragonPosition station) {
  if (_isDead) return;
  // Set at take-off, not on arrival: for the two seconds of the crossing `Station()` already names
  // the end she is bound for.
  _dragonPosition = station;
  const bool toTheLeft = station == DragonPosition::LEFT;
  enemySprite->Play("fly", kLoop);
  stationMove.Kill();
  MoveTo(object, _initialPosition - Vec2{toTheLeft ? kStationsApart : 0, 0}, kCrossingSeconds)
      .Play(stationMove)
      .Call([this, toTheLeft] {
        enemySprite->Play("attack", kLoop);
        // She turns inward on arrival: at the left end a scale of -1 makes her face right.
        SetRootScaleX(toTheLeft ? -1 : 1);
      });
}

void Dragon::CheckZeduzadAttack() {
  const float behind = PlayerPosition().x - Position().x;
  // There is no limit on the far side. At the right station a plane 300 points to her left is
  // close, one 600 points to her left isn't, and one to her right is close at any distance.
  const bool isClose = _dragonPosition == DragonPosition::RIGHT ? behind > -kBlastRange : behind < kBlastRange;
  if (IsAtHerPost() && isClose) enemySprite->Play("zeduzadAttack", kOnce, {.track = kBlastTrack});
}

bool Dragon::CheckCollision(Vec2 point) {
  // The boxes can be a second old, so the point must also lie within 400 points of where she is
  // now.
  return DistanceSquared(point, Position()) < Square(kHitRange) &&
         std::ranges::any_of(bounds, [point](const Rect& box) { return box.Contains(point); });
}

void Dragon::Tick() {
  // The state machine isn't ticked before kill mode, and `aimBone` stays unset until `FacePlayer`
  // has run.
  if (!_killMode || _isDead) return;
  _dragonStateMachine->UpdateWithDeltaTime();
  if (aimBone) AimHead();
}

bool Dragon::FacesLeft() const { return enemySprite->FindBone("root").Scale().x > 0; }

void Dragon::FacePlayer() {
  SetRootScaleX(IsPlayerOnTheLeft() ? 1 : -1);
  aimBone = enemySprite->FindBone("mouthTop");
}

void Dragon::AimHead() {
  const float heading = AimAtPlayer(aimBone.WorldPosition());
  // Facing right she is mirrored, so a heading of 30 becomes 150 in the bone's terms. The head
  // closes part of the gap each frame: 20 degrees off, with a frame of 0.02 seconds, it turns 20 *
  // 3 * 0.02 = 1.2 degrees.
  const float turn = AngleBetween(aimBone.Rotation(), FacesLeft() ? heading : 180 - heading);
  aimBone.SetRotation(aimBone.Rotation() + turn * kHeadTurnRate * DeltaTime());
}

void Dragon::Destroy() {
  // Set first: from here `IsAtHerPost` is false, `Tick` returns early and `MoveToStation` refuses,
  // so they can't replace the death animation.
  _isDead = true;
  // Her body stays, and soon hides: listed, it would go on stopping the plane's shots.
  LeaveListAtEndOfFrame();
  stationMove.Kill();
  // Not at once: further hits in this frame would show it again.
  AtEndOfFrame(*this, [this] { healthBar->SetActive(false); });
  _dragonStateMachine->SetState<DragonStateDeath>();

  enemySprite->ClearTrack(kBlastTrack);
  enemySprite->Play("death");
  enemySprite->Queue("idleStop");
  // When she faces right, the root's mirroring would flip the two fires as well; a second flip
  // cancels it.
  if (!FacesLeft()) {
    for (std::string_view name : {"dragonFire", "dragonFire2"}) {
      Bone fire = enemySprite->FindBone(name);
      fire.SetScaleX(-fire.Scale().x);
    }
  }
  // Just the sprite goes. The object stays, since `DragonManager` goes on asking `IsDead`.
  After(tweenId, kDeathSeconds, [this] { enemySprite->SetActive(false); });
}

}  // namespace ww
