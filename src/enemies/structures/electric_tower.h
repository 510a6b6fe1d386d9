#pragma once

#include <array>

#include "enemies/structures/tower.h"

namespace ww {

class SuperGeyser;
class ThunderAttack;
class WindUp;

/// Type 1 draws ever more lightning down on itself and sends walls of electric balls to both sides. Type 2 launches
/// homing orbs and raises two super geysers, which outlive it.
class ElectricTower : public Tower {
 public:
  static ElectricTower& Create();

  // Each in place of `Init`.
  void CreateAsType1() { InitAs(Type::kThunder); }
  void CreateAsType2() { InitAs(Type::kOrbs); }

  void Destroy() override;

 private:
  enum class Type { kThunder, kOrbs };

  void InitAs(Type type);
  void SetUp() override;
  void Shoot();
  void CallDownThunder();
  Routine SendWaves();
  void GenerateElectricBall(float height, float sideways);
  void Shoot3();
  void PlaceGeysers();

  Type towerType = Type::kThunder;
  std::array<ThunderAttack*, 7> thunderAttack{};
  size_t thunderAttackCount = 0;
  WindUp* orbWindUp = nullptr;
  /// Hidden children until they are placed.
  Handle<SuperGeyser> geyserLeft;
  Handle<SuperGeyser> geyserRight;
};

}  // namespace ww
