#pragma once

#include "enemies/enemy.h"

namespace ww {

/// The burning wreck of a plane. It keeps the plane's heading and speed, falls, and bursts on the water or the ground.
/// It can be shot, but pays nothing and takes no room from the queue.
class EnemyFall : public Enemy {
 public:
  static EnemyFall& Create();

  /// Takes over from the dead plane, which need not outlive the call. `type` is its plane number, 1 to 5; a boss of
  /// type 3 has a look of its own.
  void InitFallEnemy(const Enemy& plane, int type);
  bool TakeHit(float damage) override;

 private:
  void Tick() override;
  void Crash();

  /// Points per frame.
  Vec2 velocity;
};

}  // namespace ww
