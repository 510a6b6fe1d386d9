#pragma once

#include "player/sidekicks/sidekick.h"

namespace ww {

class Bullet;

/// The deflector, who leaps onto enemy bullets near the plane and bats them back. He needs no `StartSidekick`.
class CatnobiSidekick : public Sidekick {
 public:
  CatnobiSidekick();

  void Init() override;

 private:
  enum class CatnobiState { Idle, Attack1, Attack2, Attack3, Attack4, Attack5, Attack6, Attack7 };

  void Update() override;

  void FindBullets();
  void Deflect(Bullet& enemyBullet);
  void ManageState();
  void IdleAnimation();
  void SetSideKickScale();
  static void SpawnBullet(const Bullet& enemyBullet);

  Trail& trail;
  CatnobiState currentState = CatnobiState::Idle;
  bool waitCheckBetweenAttack = false;
  /// Searches since the combo last began anew.
  int followCounter = 0;
  TweenId trailTimer;
};

}  // namespace ww
