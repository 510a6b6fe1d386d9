#pragma once

#include "engine/engine.h"

namespace ww {

/// Duzavuzav's ward: an arc that stops no shot, but blasts a plane that comes close. Its owner places it.
class DuzavuzavShield : public Component {
 public:
  static constexpr float TOTAL_ATTACK_TIME = 0.2f;

  /// The arc bulges along the object's +y.
  static DuzavuzavShield& Create(ObjectRef parent);

  void SetParentEnemy(ObjectRef enemy) { parentEnemy = enemy.Get(); }
  /// It fades away and blasts no more.
  void Collapse();

  /// A blast has only just gone off.
  bool isAttacking = false;

 private:
  void Start() override { InitShield(); }
  void Update() override;

  void InitShield();
  void AttackPlayer();
  static void CreateBlast();

  Skeleton* shield = nullptr;
  Handle<Object> parentEnemy;
  bool isActivate = true;
  bool canAttack = true;
  bool isFaded = false;
};

}  // namespace ww
