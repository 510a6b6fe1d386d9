#pragma once

#include "enemies/mission_target.h"

namespace ww {

class Tesla;
class WindUp;

/// Takes eighty seconds to reach the friendly tower. Shot down before that it wins the mission; from then on it cannot
/// be hit, and the mission is lost.
class Besieger : public MissionTarget {
 public:
  /// Sends it on its way, after `Init`.
  void AddTesla(Tesla& target);
  void Destroy() final;

 protected:
  Besieger(MissionType mission, float standOff) : mission(mission), standOff(standOff) {}

  /// Leaves the field without winning the mission for the player.
  void Escape() { Enemy::Destroy(); }

  void SetBesiegerStats(float health, float bulletDamage, float bulletSpeed);
  /// Just before it arrives.
  virtual void TakeAim() {}
  /// On arrival.
  virtual void Attack() = 0;

  Handle<Tesla> tesla;
  bool teslaDestroyed = false;

 private:
  MissionType mission;
  /// Where it stops, from the tower's x.
  float standOff;
};

/// A tank that creeps in from the right and shells the tower.
class FatCat : public Besieger {
 public:
  static FatCat& Create();

  FatCat() : Besieger(MissionType::SaveBuilding, 400_pt) {}

 private:
  void SetUp() override;
  void TakeAim() override;
  void Attack() override;
  void Shoot();

  WindUp* windUp = nullptr;
};

/// An airship that drifts in from the left and bombs the tower.
class Balloon : public Besieger {
 public:
  static Balloon& Create();

  Balloon() : Besieger(MissionType::SaveBuildingFromBalloon, -300_pt) {}

 private:
  void SetUp() override;
  void Attack() override;
  void ReleaseBomb();

  /// Hidden until it falls.
  Sprite* bomb = nullptr;
};

}  // namespace ww
