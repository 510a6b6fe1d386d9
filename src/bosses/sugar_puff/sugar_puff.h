#pragma once

#include "bosses/boss.h"

namespace ww {

class MinionSideKick;

/// A bomber that patrols from wall to wall above the ceiling. Her sugar bombs can be shot down, and hurt her if she is
/// near. When hurt enough she hides in a bubble, leaves homing bombs behind for a while, and comes back faster.
class SugarPuff : public Boss {
 public:
  enum class STATES { STATE1, STATE2, STATE3 };

  static SugarPuff& Create();

  /// She is immune in `STATE2`.
  bool TakeHit(float damage) override;
  void Destroy() override;

  STATES CurrentState() const { return _currentState; }

 private:
  void SetUp() override;
  void Tick() override;

  void Face(bool left);
  void StartBombing(float period);
  void Shoot();
  void HandleBlast(Vec2 blast);
  /// Gives false if the bullets ran out.
  static bool BurstSugarBomb(Vec2 at);

  void TurnShieldOn();
  void Taunt();
  Routine StateChangeRoutine();
  void ShootInvincibleMissiles() const;

  /// The streak of a blast that reaches her.
  Object* dash = nullptr;
  Object* flameObj = nullptr;
  Handle<MinionSideKick> mSk;
  TweenId bombTimer;
  STATES _currentState = STATES::STATE1;
  float originalSpeed = 0;
  int bombCount = 0;
  bool movingLeft = false;
};

}  // namespace ww
