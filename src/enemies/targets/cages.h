#pragma once

#include <array>

#include "core/enums.h"
#include "enemies/mission_target.h"

namespace ww {

class Generator;
class RescueTimer;
class Sidekick;
class Turret;

/// A sidekick behind bars, at this object's origin.
class Captive : public Component {
 public:
  static Captive& Create(ObjectRef cage, SidekickType type, Vec2 localPosition);

  /// Takes a slot beside the plane, but stays in the cage, playing that animation.
  void Init(std::string_view pose);
  /// Cheers in a flash of light, and then flies to the plane.
  void Free(bool joinsTheFight);

  Handle<Sidekick> sidekick;

 private:
  Skeleton* powerUpEffect = nullptr;
};

/// Rockem's cage, between two turrets. Enough hits in a short time burst it open, which wins the mission.
class CagedSideKick : public MissionTarget {
 public:
  static CagedSideKick& Create();

  bool CheckCollision(Vec2 point) override;
  bool TakeHit(float damage) override;

  RescueTimer* timer = nullptr;

 private:
  void SetUp() override;
  void Tick() override;

  Captive* captive = nullptr;
  std::array<Handle<Turret>, 2> guards;
};

/// Zapper's cage on its mast, which shots pass through. It opens when its generator is destroyed, which wins the
/// mission and switches the laser walls off.
class CagedZapper : public Component {
 public:
  static CagedZapper& Create();

  void Init();

  Handle<Generator> generator;

 private:
  void Update() override;

  Skeleton* cage = nullptr;
  Captive* captive = nullptr;
  bool isLocked = false;
};

}  // namespace ww
