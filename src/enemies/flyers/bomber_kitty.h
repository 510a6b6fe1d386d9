#pragma once

#include "enemies/enemy.h"
#include "enemies/steering.h"

namespace ww {

/// A slow bomber that patrols above the plane at one height, dropping a bomb every two seconds.
class BomberKitty : public Enemy {
 public:
  static BomberKitty& Create();

  /// In place of `Init`: the squadron's leader, larger, higher and quicker to bomb, with the stats of a boss.
  void CreateAsBoss();
  void SetEnemySpecialAttributes() override { originalSpeed = stats.speed; }
  void Destroy() override;

 private:
  void SetUp() override;
  void Boss();
  void ChangeAnimation();
  void Tick() override;
  void Shoot();

  Patrol patrol{.reach = 1000_pt, .turnsAtWalls = true};
  /// The cruising speed, to which it returns once it has caught up.
  float originalSpeed = 0;
};

}  // namespace ww
