#pragma once

#include "core/data/attributes.h"
#include "engine/engine.h"

namespace ww {

/// A plane's place in a formation, and how many of its kind the wave brings.
struct WaveStructure {
  struct DranvikInfo {
    int type = 0;
    /// From the player's plane.
    Vec2 position;
    float rotation = 0;
    float stickToFormationSeconds = 0;
    bool outOfScreenLeft = false;
    bool isGenerated = false;
  };

  struct EnemyInfo {
    Attributes stats;
    int numberOfEnemiesOnScreen = 0;
    int spawnCount = 0;
    bool generateAlert = false;
  };

  static EnemyInfo createInfo() { return {}; }

  int enemyType = 0;
  EnemyInfo eInfo;
  DranvikInfo sInfo;
};

}  // namespace ww
