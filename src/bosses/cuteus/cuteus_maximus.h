#pragma once

#include "enemies/enemy.h"

namespace ww {

class Bullet;

/// The ship's captain in his last form, who leaps on the player's bullets and eats them. He neither hurts nor can be
/// hurt, and does only what the ship tells him.
class CuteusMaximus : public Enemy {
 public:
  /// Hidden, on the origin of `perch`.
  static CuteusMaximus& Create(ObjectRef perch);

  /// Eats the first bullet within reach, unless he is still busy with the last.
  void FindBullets();

  /// A blow is under way, which is the only time that he is seen.
  bool waitCheckBetweenAttack = false;

 private:
  void SetUp() override;
  void Eat(Bullet& bullet);
  void ManageState();
  void IdleAnimation();

  /// Which blow of his round of seven came last; 0 before the first.
  int currentState = 0;
  int followCounter = 0;
};

}  // namespace ww
