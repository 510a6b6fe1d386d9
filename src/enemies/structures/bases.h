#pragma once

#include <array>
#include <span>
#include <vector>

#include "enemies/mission_target.h"

namespace ww {

class ControlTower;
class LaserTower;
class Soldier;
class Turret;

/// A long wall with soldiers on it, towers behind it and a minefield in front. Shots pass through it, so only a blast
/// can destroy it; usually its towers decide the mission. It burns once that is won.
class Fortress : public MissionTarget {
 public:
  bool CheckCollision(Vec2 /*point*/) final { return false; }

 protected:
  /// The top of the wall, above the root.
  static constexpr float kWallHeight = 0.9f;

  void BuildFortress(std::string_view skin, std::span<const float> soldierPosts);
  /// Its own end: wins a mission of that type.
  static void Fall(MissionType type);
  virtual void SpawnTowers() = 0;

 private:
  void SetUp() final;
  void SpawnMines() const;
  void BurnIfBeaten();

  std::vector<Soldier*> soldierArray;
  std::vector<Skeleton*> flameAnim;
  bool isOnFire = false;
};

/// Three control towers, each worth a point.
class EnemyBase : public Fortress {
 public:
  static EnemyBase& Create();

  /// The ruin stays where it is.
  void Destroy() override { Fall(MissionType::EnemyBase); }

 private:
  void SpawnTowers() override;

  std::array<Handle<ControlTower>, 3> controlTowers;
};

/// A laser tower with its generator, and four turrets.
class LaserBase : public Fortress {
 public:
  static LaserBase& Create();

  void Destroy() override;

 private:
  void SpawnTowers() override;

  Handle<LaserTower> laserTower;
  std::array<Handle<Turret>, 4> turret;
};

}  // namespace ww
