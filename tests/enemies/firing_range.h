#pragma once

#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "core/mission/game_shared_data.h"
#include "enemies/enemy.h"
#include "player/player_controller.h"
#include "support/test_game.h"

namespace ww {

/// An empty sky with a plane in it that has no helpers, hangs still, never heals and outlasts any test.
class FiringRange : public TestGame {
 public:
  static constexpr Vec2 kPlane{0, 3};

  explicit FiringRange(int mission = 1, GamePlayMode difficulty = GamePlayMode::Medium)
      : TestGame({.mission = mission, .difficulty = difficulty, .quiet = true, .preset = 0}) {
    PinPlane(kPlane);
    globals.canRegenerateHealth = false;
    Plane().stats.health = kHealth;
  }
  /// Every picture, animation, bone and sound that was asked for must exist.
  ~FiringRange() {
    for (const std::string& miss : Misses()) ADD_FAILURE() << miss;
  }

  float DamageTaken() const { return kHealth - Plane().stats.health; }
  static bool IsListed(const Enemy* enemy) {
    return std::ranges::count(Pools().enemyList, enemy, &Handle<Enemy>::Get) > 0;
  }

 private:
  static constexpr float kHealth = 100000;
};

}  // namespace ww
