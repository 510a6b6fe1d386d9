#pragma once

#include "enemies/surface/spider.h"

namespace ww {

/// A spider that walks under the plane, attacks and rests, for as long as it lives.
class LittleSpiders : public Spider {
 public:
  enum class SpiderType { LASER, GUN };

  static LittleSpiders& Create();

  /// In place of `Init`.
  void CreateWithType(SpiderType type);

 private:
  void SetUp() override;
  void Tick() override;
  bool HasGun() const { return currentSpiderType == SpiderType::GUN; }
  Routine Hunt();
  /// A gunner fires the moment that it arrives, so it winds up before it sets off.
  void WindUpBeforeWalkIn(float seconds);
  void ShootGun();

  Skeleton* laserImpact = nullptr;
  SpiderType currentSpiderType = SpiderType::LASER;
};

}  // namespace ww
