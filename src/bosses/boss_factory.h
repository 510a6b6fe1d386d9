#pragma once

#include "engine/engine.h"

namespace ww {

/// Stages a boss: its entry, banner, camera, music and health bar.
class BossFactory : public Component {
 public:
  /// Stages the boss of the save record's `currentEvent` at once.
  static BossFactory& Create();

  /// Stages the boss of the first flight.
  void SpawnFtueZadavaRez();
};

}  // namespace ww
