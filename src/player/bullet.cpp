/*
 * Carries one pooled bullet from launch to reuse. A launch stores the shooter's two actions; the
 * end of the move, a hit or a timer then leads to `ResetBullet`, or hands a player's bullet to its
 * pool, and `onHit` runs when the way goes through `RemoveProtonBullet`. `Reset` runs the
 * completion action, restores the defaults and deactivates the bullet. It leaves `damage`,
 * `duration` and both actions as they were, so a launch has to set those it relies on.
 */
#include "player/bullet.h"

#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "core/mission/game_shared_data.h"
#include "player/weapons/gun_effects.h"

namespace ww {
namespace {

constexpr float kDefaultRadius = 50;
constexpr float kShrinkSeconds = 0.1f;
constexpr float kWaterHitForce = 0.03f;
constexpr float kProtonDamage = 50;
constexpr float kProtonFadeSeconds = 0.5f;

}  // namespace

Bullet& Bullet::Create(ObjectRef parent) {
  Assembly assembly;
  Bullet& bullet = NewObject("Bullet", parent).Add<Bullet>();
  bullet.AddGraphics();
  return bullet;
}

void Bullet::AddGraphics() {
  bulletSprite = shot_art::kTracer;
  spriteRenderer = &object.Add<Sprite>(bulletSprite);
  animator = &object.Add<Skeleton>();
  animator->SetEnabled(false);
  SetActive(false);
}

void Bullet::OnEnable() {
  // A pool sets the layer after making the bullet, and a shooter may set its own before the first launch.
  if (!hasOwnSorting) ApplySorting(layerName, orderInLayer);
}

void Bullet::Update() {
  // Clearing the flag limits the splash to one per flight; `Reset` sets it again.
  if (!reactToWater || Position().y >= Globals::LOWERBOUNDARY) return;
  reactToWater = false;
  if (GameManager::instance) Director().HitWater(Position(), kWaterHitForce);
}

void Bullet::PlayBulletAnim(float seconds, Vec2 destination, bool doScaleDown, Action onComplete, Action hitAction,
                            Easing ease) {
  onHit = std::move(hitAction);
  bulletActionComplete = std::move(onComplete);
  duration = seconds;
  SetActive(true);
  MoveBy(this, destination, seconds).Ease(ease).Play().Call([this, doScaleDown] {
    doScaleDown ? ScaleDown() : RemoveWithSplash();
  });
}

void Bullet::InitProtonBullet(Action onComplete, Action onBulletHit) {
  onHit = std::move(onBulletHit);
  bulletActionComplete = std::move(onComplete);
  reactToWater = false;
  damage = kProtonDamage;
  SetOpacity(0);
  // This tween belongs to the sprite, not the object, which is why `Reset` kills the sprite's
  // tweens as well.
  FadeTo(spriteRenderer, 1, kProtonFadeSeconds).Play();
}

void Bullet::SetRadiusEffectSquared(float radius) {
  radiusEffect = radius;
  radiusEffectSquared = Square(radius);
}

void Bullet::SetAnimator(std::string_view rig) {
  spriteRenderer->visible = false;
  animator->SetRig(rig);
  animator->SetEnabled(true);
  animator->Play("Main", kLoop);
}

void Bullet::SetSortingLayer(SortingLayer layer, int order) {
  // Without this flag `OnEnable` would put back `layerName` and `orderInLayer` at launch.
  hasOwnSorting = true;
  ApplySorting(layer, order);
}

void Bullet::ApplySorting(SortingLayer layer, int order) {
  spriteRenderer->SetSorting(layer, order);
  animator->SetSorting(layer, order);
}

void Bullet::SetOpacity(float opacity) { spriteRenderer->color.a = animator->color.a = Clamp01(opacity); }

void Bullet::Hide() {
  spriteRenderer->visible = false;
  animator->SetEnabled(false);
}

void Bullet::CopyLook(const Bullet& other) {
  if (other.animator->IsEnabled()) {
    SetAnimator(other.animator->RigName());
  } else if (other.spriteRenderer->picture) {
    SetSpriteFrame(other.spriteRenderer->picture);
  }
  object.SetScale(other.object.Scale());
}

void Bullet::HasHit() {
  if (!isRemovable) return;
  hasHit = true;
  Hide();
  RemoveProtonBullet();
}

void Bullet::RemoveProtonBullet() {
  KillTweens(object);
  // Runs a copy, since the action may launch this bullet again and so replace `onHit` while it is
  // running.
  if (onHit) Action{onHit}(*this);
  ResetBullet();
}

void Bullet::RemoveWithSplash() {
  KillTweens(object);
  // Outside the gameplay scene, or once the bullet is inactive, it skips the splash and goes
  // straight to the hit.
  if (ActiveScene() != kGameplayScene || !IsActive()) return HasHit();
  splashRoutine.Kill();
  Run(DisplaySplash(), splashRoutine);
}

// A player's bullet is left to `RemovePlayerBullet`. Another one is first taken from the scene,
// and takes its hit at the end of the frame.
Routine Bullet::DisplaySplash() {
  if (Pools().playerBulletPool.Contains(*this)) {
    Pools().RemovePlayerBullet(*this);
    co_return;
  }
  Pools().RemoveEnemyBulletFromScene(*this);
  co_await EndOfFrame{};
  HasHit();
}

void Bullet::ResetWithDelay() {
  // `Reset` kills `schedulerId`, so a timer from one flight cannot end the next.
  After(schedulerId, duration, [this] { RemoveWithSplash(); });
}

void Bullet::ScaleDown() {
  ScaleTo(this, 0, kShrinkSeconds).Play().Call([this] { ResetBullet(); });
}

void Bullet::ResetBullet() {
  if (!IsActive()) return Reset();
  // Several ends in one frame queue a single reset, because the first sets `resetPending`. Until
  // the reset runs, `hasHit` and the other values of the flight can still be read.
  if (!std::exchange(resetPending, true)) Run(ResetBulletProperties());
}

Routine Bullet::ResetBulletProperties() {
  co_await EndOfFrame{};
  Reset();
}

void Bullet::Reset() {
  tweenId.Kill();
  schedulerId.Kill();
  // Comes before the fields are cleared, so the action still sees this flight's `hasHit`, type and
  // position.
  if (bulletActionComplete) Action{bulletActionComplete}(*this);
  KillTweens(object);
  KillTweens(*spriteRenderer);

  pushBack = 0;
  hasHit = isInUse = isFlipped = resetPending = false;
  reactToWater = isRemovable = true;
  SetRadiusEffectSquared(kDefaultRadius);
  if (bulletType == BulletType::ProtonCanon) bulletType = BulletType::FrontMachineGun;
  if (!isMenuBullet && GameSharedData::Instance) Pools().RemoveFromList(*this);
  // Goes before `RestoreLook`, which makes the sprite visible again and moves it to the origin.
  SetActive(false);
  RestoreLook();
}

void Bullet::RestoreLook() {
  animator->SetEnabled(false);
  spriteRenderer->picture = bulletSprite;
  spriteRenderer->visible = true;
  // The colour as well as the alpha, or one shooter's tint would reach the next.
  spriteRenderer->color = animator->color = kWhite;
  hasOwnSorting = false;
  ApplySorting(layerName, orderInLayer);
  SetPosition({});
  object.SetScale(1);
  object.SetRotation(0);
}

}  // namespace ww
