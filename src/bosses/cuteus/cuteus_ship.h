#pragma once

#include <vector>

#include "bosses/boss.h"
#include "bosses/cuteus/ship_state_machine.h"
#include "enemies/steering.h"

namespace ww {

class BladeRack;
class CuteusMaximus;
class LightningAttack;

/// A tiny emperor's galley, which rows to and fro beneath the plane while its archers shoot.
class CuteusShip : public Boss {
 public:
  enum class ShipStates {
    State1,  ///< Arrows only.
    State2,  ///< The captain joins in, with blades or lightning.
    State3,  ///< Between attacks he also eats bullets.
  };

  static CuteusShip& Create();

  bool CheckCollision(Vec2 point) override;
  bool TakeHit(float damage) override;
  void Destroy() override;
  ShipStates Phase() const { return currentState; }

  Skeleton* captain = nullptr;

 private:
  Skeleton& AddFigure(std::string_view name, std::string_view rig, Vec2 at, int sortingOrder);
  void BuildCrew();
  void BuildWeapons();

  void SetUp() override;
  void InitArchers();
  void Tick() override;
  void UpdateBounds();
  void AdjustSpeed();
  void UpdateCaptain();
  void AdvancePhase();
  void ShowLowHealth();
  void LeaveListWithCrew();

  // Attacks.
  void AimArchers();
  void ShootArrow();
  void ChangeCaptainStates();
  void CreateBlades();
  void CheckPlayerCollisions();
  Routine CreateLightning();

  /// The deck and its rigging; `enemySprite` is the hull.
  Skeleton* shipTop = nullptr;
  CuteusMaximus* cuteus = nullptr;
  Skeleton* flameAnimBig = nullptr;
  Skeleton* flameAnimSmall = nullptr;
  std::vector<Skeleton*> archersList;
  std::vector<Skeleton*> extraArchersList;
  BladeRack* blades = nullptr;
  Object* lightningContainer = nullptr;
  std::vector<LightningAttack*> lightning;

  const Collider* topCollider = nullptr;
  const Collider* bottomCollider = nullptr;
  Rect boundsTop;
  Rect boundsBottom;

  std::unique_ptr<ShipStateMachine> shipStateMachine;
  ShipStates currentState = ShipStates::State1;
  Patrol patrol{.reach = 1500_pt};
  float leastSpeed = 0;
  bool lowHealth = false;
  bool isDead = false;
};

}  // namespace ww
