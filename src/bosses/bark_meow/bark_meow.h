#pragma once

#include "bosses/boss.h"

namespace ww {

class Laser;

/// An ace in a bulldog of a jet, who flies as the player does. He takes turns of eight seconds: guns and missiles on
/// the wing, then a laser from a standstill. Twice, when he is hurt enough, a barrage of rockets follows the laser.
class BarkMeow : public Boss {
 public:
  static BarkMeow& Create();

  void Destroy() override;
  /// How many barrages he has fired.
  int Barrages() const { return crazyRocketState; }

 private:
  void SetUp() override;
  void Tick() override;
  void OnDestroy() override;

  void MovementLogic();
  void RotationLogic();
  void BoostLogic();
  void KeepWithinWalls();
  bool IsUsingLaser() const { return chargingLaser || isLaserActivated; }

  void ChangeAnimation();
  void ChargeLaser();
  void SetBeam(bool on);
  bool IsBarrageDue() const;
  void StartBarrage();
  void ReturnToNormalStates() { scheduleUpdate = true; }
  Routine ShootCrazyRockets();
  void Shoot(std::string_view muzzle);
  void ShootMissile();
  void LaunchRocket(float heading, float speed, float damageFactor, float lifetime);

  void StartFalling();
  void CrashIfDown();
  Routine DeathExplosion();

  Laser* laser = nullptr;
  Object* boost = nullptr;
  Object* flame = nullptr;
  Particles* trail = nullptr;

  /// His velocity, in points per frame.
  Vec2 enemyAcceleration;
  /// Where his nose points.
  float targetAngle = 0;
  int crazyRocketState = 0;
  bool BoostOn = false;
  bool allowShooting = true;
  bool chargingLaser = false;
  bool isLaserActivated = false;
  bool isDead = false;
};

}  // namespace ww
