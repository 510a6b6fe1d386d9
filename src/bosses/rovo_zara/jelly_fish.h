#pragma once

#include "enemies/enemy.h"

namespace ww {

/// Rovo Zara's minion. It drifts at the plane and goes off on contact; then, or when shot, it bursts into bullets.
class JellyFish : public Enemy {
 public:
  /// Compared with the squared distance to the plane.
  static constexpr float detonationDistance = 2.5f;

  static JellyFish& Create();

  void Destroy() override;

 private:
  void SetUp() override;
  void Tick() override;

  void Detonate();
  void Burst() const;

  /// Hidden until the contact.
  Sprite* blast = nullptr;
};

}  // namespace ww
