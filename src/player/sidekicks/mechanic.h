#pragma once

#include "player/sidekicks/sidekick.h"

namespace ww {

/// Repairs the plane every few seconds.
class Mechanic : public Sidekick {
 public:
  Mechanic();

  void StartSidekick() override;

 private:
  void CheckHeal();

  Particles& mechParticle;
  TweenId healTimer;
};

}  // namespace ww
