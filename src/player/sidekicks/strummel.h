#pragma once

#include "player/sidekicks/sidekick.h"

namespace ww {

/// The musician. From his arrival to the mission's end the plane's gun fires and refills faster.
class Strummel : public Sidekick {
 public:
  Strummel() : Sidekick(SidekickType::Strummel) {}

  void StartSidekick() override;

 private:
  void Start() override;
};

}  // namespace ww
