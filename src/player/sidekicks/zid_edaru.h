#pragma once

#include "player/sidekicks/sidekick.h"

namespace ww {

/// The gunner, who fires a pair of bullets at each "shoot" event of his animation.
class ZidEdaru : public Sidekick {
 public:
  ZidEdaru() : Sidekick(SidekickType::ZidEdaru) {}

  void StartSidekick() override;

 private:
  void OnDisable() override { listener.Kill(); }
  void Update() override;

  void Aim();
  void Shoot();
  void FireFrom(std::string_view gun, float restAngle, float extraDamage);
  bool FacesLeft() const { return shootAngle > 90 && shootAngle < 270; }

  float shootAngle = 0;
  TweenId listener;
};

}  // namespace ww
