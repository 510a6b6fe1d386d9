#pragma once

#include "enemies/structures/tower.h"

namespace ww {

class Generator;

/// A tower under a shield that swallows every shot for as long as the generator beside it stands.
class ShieldedTower : public Tower {
 public:
  bool TakeHit(float damage) final;

  Handle<Generator> generator;

 protected:
  static constexpr float kGeneratorDistance = 600_pt;

  /// For templates, after `BuildTower`. The generator is hidden until `StartGenerator`.
  void BuildShield();
  /// Somewhere on the stretch where such towers stand.
  void TakeStand();
  void StartGenerator();
  /// Leaves the tower bare, without telling it.
  void RemoveShield();
  /// Turns a marker orange: the tower is the target now.
  static void Highlight(PlayerPing& marker);

  void Tick() override;
  virtual void OnShieldDown() = 0;
  virtual bool TakeBareHit(float damage) { return Enemy::TakeHit(damage); }

 private:
  Skeleton* shield = nullptr;
  bool shielded = true;
};

}  // namespace ww
