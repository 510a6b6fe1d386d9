#pragma once

#include "engine/engine.h"
#include "stage/explosion_type.h"

namespace ww {

/// A pooled, heavy shot that moves by itself and is tested by the hit resolver. Shooters launch one through
/// enemy_fire.h. Its art points along +x, and it goes back to its pool as its template made it.
class EnemyMissile : public Component {
 public:
  /// Shows it and sets it moving.
  virtual void Init();
  /// Explodes if `createExplosion` is set, and returns to the pool at the end of the frame.
  virtual void RemoveMissile();
  /// Removes it after `duration`. From now on its removal plays no explosion of its own and skips `endFunc`.
  void RemoveAfterDuration();
  /// The size at which its kind of explosion is played when it is removed.
  float ExplosionScale() const;

  Sprite* missileSprite = nullptr;
  float damage = 0;
  float radiusSQ = kUsualRadiusSQ;
  float duration = kUsualDuration;
  ExplosionType explosionType = ExplosionTypeAir2;
  /// Called once, after the explosion of its removal.
  Callback endFunc;

  bool isInUse = false;
  /// Set by whoever ends it.
  bool hasHit = false;
  bool isCollidable = true;
  /// The player can shoot it down.
  bool isDestructable = true;
  bool reactToWater = true;
  bool _doExplodeOnWater = false;
  bool createExplosion = true;
  /// Calls `endFunc` when something ends it, even though its removal plays no explosion.
  bool runsEndFuncWhenHit = false;
  bool scheduleUpdate = false;
  /// Both end when it returns to its pool.
  TweenId tweenId;
  TweenId schedulerId;

  static constexpr float kUsualRadiusSQ = 0.12f;
  static constexpr float kUsualDuration = 5;

 protected:
  /// A hidden missile of that kind with its sprite.
  template <class Kind>
  static Kind& Build(std::string_view name, ObjectRef parent, Picture picture) {
    Kind& missile = NewObject(name, parent).Add<Kind>();
    missile.BuildSprite(picture);
    return missile;
  }
  /// An engine's flame behind the sprite.
  Object& AddBoost();
  /// An override must call this one.
  virtual void ResetValues();

  Picture defaultSprite;

 private:
  void BuildSprite(Picture picture);
  void ReturnToPool();

  bool removalPending = false;
};

}  // namespace ww
