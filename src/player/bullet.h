#pragma once

#include <functional>
#include <string_view>

#include "engine/engine.h"

namespace ww {

/// The one pooled projectile: the player's, the enemies' and the shop's. A shooter takes a free one, sets its damage,
/// radius, type and look, places it, calls `PlayBulletAnim` and lists it as in use. It hands itself back.
class Bullet : public Component {
 public:
  /// Chooses the impact effect, and nothing else.
  enum class BulletType {
    FrontMachineGun,
    FrontMultiCanon,
    FrontPlasma,
    FrontRocket,
    RearFlameThrower,
    RearHomingRockets,
    ProtonCanon,
    EnemyBulletFireballRed,
    EnemyBulletBlueExplosion,
    EnemyBulletFireballTrail,
    EnemyBulletExplosive,
    RearBackFire,
    EnemyBulletFireballBlue,
  };
  using Action = std::function<void(Bullet&)>;

  /// Free and inactive, looking like a player's tracer until `bulletSprite` is changed.
  static Bullet& Create(ObjectRef parent);

  /// Shows it and moves it by the offset `destination`. Then it shrinks away, or ends with its impact effect.
  /// `hitAction` runs on a hit, `onComplete` at the reset.
  void PlayBulletAnim(float seconds, Vec2 destination, bool doScaleDown, Action onComplete = {}, Action hitAction = {},
                      Easing ease = kLinear);
  /// Fades in a bullet that its owner moves.
  void InitProtonBullet(Action onComplete = {}, Action onBulletHit = {});
  void InitializeBullet() { SetActive(true); }
  /// Shows a bullet that its owner holds or moves, rid of its last user's actions.
  void InitializeBullet(Action onComplete) {
    onHit = {};
    bulletActionComplete = std::move(onComplete);
    InitializeBullet();
  }

  /// Every enemy shot needs this: a reset leaves a radius that reaches across the whole arena.
  void SetRadiusEffectSquared(float radius);

  // The look. A reset undoes each of these.
  void SetSpriteFrame(Picture picture) { spriteRenderer->picture = picture; }
  /// Loops the rig's "Main" in place of the sprite.
  void SetAnimator(std::string_view rig);
  void SetSortingLayer(SortingLayer layer, int order);
  void SetOpacity(float opacity);
  void Hide();
  /// Takes on the picture, rig and size of another bullet.
  void CopyLook(const Bullet& other);

  // The ways to end. The bullet is free again at the end of the frame.
  /// Does nothing unless `isRemovable`.
  void HasHit();
  void RemoveWithSplash();
  /// `RemoveWithSplash`, after `duration`.
  void ResetWithDelay();
  void ScaleDown();
  void RemoveProtonBullet();
  /// Without effect or hit action; at once if it is inactive.
  void ResetBullet();

  BulletType bulletType = BulletType::FrontMachineGun;
  float damage = 0;
  float pushBack = 0;
  float duration = 3;
  float radiusEffect = 0.5f;
  float radiusEffectSquared = 2;
  /// The orbit angle of a `ProtonBullet`.
  float bulletRotation = 0;
  bool isInUse = false;
  bool hasHit = false;
  /// False lets it pierce.
  bool isRemovable = true;
  /// It flies along its own -x.
  bool isFlipped = false;
  bool reactToWater = true;
  bool moveFireballLeft = true;
  /// It belongs to no mission pool.
  bool isMenuBullet = false;

  Sprite* spriteRenderer = nullptr;
  // What a reset restores.
  Picture bulletSprite;
  SortingLayer layerName = SortingLayer::kPlayer;
  int orderInLayer = 0;

  // For work tied to one flight: a reset kills both.
  TweenId tweenId;
  TweenId schedulerId;

 protected:
  void AddGraphics();

 private:
  void OnEnable() override;
  void OnDisable() override { resetPending = false; }
  void Update() override;

  Routine DisplaySplash();
  Routine ResetBulletProperties();
  void Reset();
  void RestoreLook();
  void ApplySorting(SortingLayer layer, int order);

  Skeleton* animator = nullptr;
  Action onHit;
  Action bulletActionComplete;
  TweenId splashRoutine;
  bool resetPending = false;
  bool hasOwnSorting = false;
};

using BulletType = Bullet::BulletType;

}  // namespace ww
