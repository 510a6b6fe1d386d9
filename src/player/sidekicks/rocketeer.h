#pragma once

#include "player/sidekicks/sidekick.h"

namespace ww {

/// Launches a homing missile at each "shoot" event of his animation.
class Rocketeer : public Sidekick {
 public:
  Rocketeer();

  void StartSidekick() override;

 private:
  void OnDisable() override { listener.Kill(); }

  void Shoot();

  TweenId listener;
};

}  // namespace ww
