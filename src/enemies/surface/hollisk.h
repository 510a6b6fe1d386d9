#pragma once

#include "enemies/enemy.h"
#include "enemies/steering.h"

namespace ww {

class WindUp;

/// A gunboat that cruises under the plane, launching homing missiles and firing salvoes from its two guns. In a mission
/// to sink ships each one is a point.
class Hollisk : public Enemy {
 public:
  static Hollisk& Create();

  /// Makes it a flagship: slower and much stronger.
  void Boss();
  bool CheckCollision(Vec2 point) override { return bounds.Contains(point); }
  void Destroy() override;

 private:
  void SetUp() override;
  void Tick() override;
  void PlayThenIdle(std::string_view animation);
  void Shoot();
  void CreateBullet(std::string_view muzzle);
  void LaunchMissile();

  Patrol patrol{.reach = 9};
  WindUp* windUp = nullptr;
  BoxCollider* boundingBox = nullptr;
  /// Where the hull was a moment ago.
  Rect bounds;
};

}  // namespace ww
