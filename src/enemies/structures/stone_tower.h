#pragma once

#include <array>
#include <vector>

#include "enemies/structures/tower.h"

namespace ww {

class Bullet;
class ThunderAttack;

/// An ancient idol. Type 1 throws out electric balls, gathers them over its head and sweeps a star of lightning from
/// them. Type 2 fires rings, and raises six electric geysers that go when it does.
class StoneTower : public Tower {
 public:
  static StoneTower& Create();

  /// 1 or 2, before `Init`.
  void StoneTowerType(int type) { towerType = type == 1 ? Type::kStar : Type::kRings; }
  void Destroy() override;

 private:
  enum class Type { kStar, kRings };

  void SetUp() override;
  Routine Shoot();
  void GenerateElectrictyBall(float heading);
  void GatherBalls();
  void SweepStar();
  void ReleaseBalls();
  void Shoot2();
  void RaiseGeysers();

  Type towerType = Type::kStar;
  std::array<ThunderAttack*, 8> thunderAttack{};
  /// Those of this cycle that are still its own: a ball leaves as it returns to its pool.
  std::vector<Handle<Bullet>> electricBallsArray;
};

}  // namespace ww
