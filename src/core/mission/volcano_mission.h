#pragma once

#include "engine/engine.h"

namespace ww {

class BackgroundController;

/// The volcano behind a "Volcano" mission. It drops fireballs on the plane until the time to hold out is up.
class VolcanoMission : public Component {
 public:
  static VolcanoMission& Create();

  /// Places the mountain and starts the rain.
  void AddVolcanoToBg(BackgroundController& background);
  /// Starts the countdown to the win.
  void StartMission();
  /// One fireball, near where the plane is heading.
  void RainOfFire();

 private:
  Skeleton* volcano = nullptr;
  TweenId rainId;
};

}  // namespace ww
