#pragma once

#include "bosses/boss.h"
#include "bosses/tomas/tomas_minnion.h"

namespace ww {

/// A gangster in a flying limousine, who walls the plane in and shoots from just outside. He cannot be hurt while he
/// changes from one phase to the next, nor while he hides behind his henchmen.
class TomasScratcher : public Boss {
 public:
  /// After `idle`, in the order in which they come.
  enum class MK_States {
    idle,    ///< Arriving, or calling his henchmen.
    Aim1,    ///< He aims and shoots.
    Aim2,    ///< So do the henchmen.
    State1,  ///< He also keeps level with the plane.
    State2,  ///< He climbs, and fires missiles.
    State3,  ///< He is away until nothing else is left to shoot.
    State4,  ///< Gun and missiles together.
  };

  static TomasScratcher& Create();

  bool TakeHit(float damage) override;
  void Destroy() override;
  MK_States Phase() const { return _currentState; }

  bool allowDamage = false;
  bool isTurboDead = false;
  bool isSparkyDead = false;

 private:
  void SetUp() override;
  void Tick() override;
  void BuildArena();
  void Jump();
  void ChangeStatesCall(MK_States state);

  // From phase to phase.
  void AdvancePhase();
  void CallHenchmen();
  void StartChase();
  void StartBombardment();
  void Withdraw();
  void Return();
  /// Plays the change, and makes him proof against shots.
  void Transform(int repeats, std::string_view thenLoop, std::string_view look);
  void PlayChange(int repeats, std::string_view thenLoop, std::string_view look);
  void SpeedUpChase(float rate);
  TomasMinnion* SpawnMinion(TomasMinnion::MinionType type);
  void ExposeMinions();

  // Attacks.
  void Shoot();
  void FireMissilesEvery(float seconds);
  void ShootExplosiveMissile();
  void LaunchMissile(Vec2 target);
  void Blast(Vec2 at);

  void ShowExplosion();

  Skeleton* blast = nullptr;
  Skeleton* flameAnim = nullptr;
  Skeleton* explosion = nullptr;
  Handle<TomasMinnion> _turbo;
  Handle<TomasMinnion> _sparky;

  MK_States _currentState = MK_States::idle;
  /// The share of the way to the height he wants that he covers in a second.
  float chaseSpeed = 0;
  int soundCounter = 0;
  TweenId missileTimer;
};

}  // namespace ww
