#pragma once

#include <string>
#include <vector>

#include "core/enums.h"
#include "engine/engine.h"
#include "player/weapons/proton_orbit.h"

namespace ww {

class Enemy;
class FlameJet;
class LaserBeam;
class MuzzleFlashes;
class PlayerController;
class Sidekick;

/// Turns a collected crate into a spell of extra fire or a visiting sidekick. One runs at a time.
class PlayerPowerUp : public Component {
 public:
  /// The numbers are those of the save record's `PowerUp`.
  enum class Kind {
    Mechanic,
    ZidEdaru,
    Deflector,
    Strummel,
    Zapper,
    Laser,
    MultiCanon,
    MachineGun,
    Plasma,
    FrontRocket,
    CrazyRockets,
    CrazyRockets2,
    BackFire,
    FlameThrower,
    ProtonCanon,
    PlasmaBarrage,
    Count,
    None = 17,
  };

  explicit PlayerPowerUp(PlayerController& player);

  /// The sidekicks that a power-up may bring along, owned or not.
  static std::vector<SidekickType> Sidekicks();

  /// Starts a kind drawn at random and gives its name; gives nothing while another runs.
  std::string Collected();
  /// Starts that kind. No other may be running.
  std::string Begin(Kind kind);
  void EndPowerUp();
  /// Sends a sidekick up and away.
  static void EndSidekick(Sidekick& sender);

  bool IsActivePowerUp() const { return isPowerupCollect; }

 private:
  struct BeamHit {
    Enemy* enemy = nullptr;
    float distance = 0;
  };

  void Start() override { Init(); }
  void Update() override;

  void Init();
  static Kind Running();
  static void SetRunning(Kind kind);
  void JoinSidekick(SidekickType type, float seconds);

  void Shoot();
  void ShootFan();
  void ShootSpread();
  void ShootPlasma(float heading, float damage);
  void ShootRocket();
  void ShootCrazyRockets();
  void ShootBackfire();
  void ShootFlame();
  void ShootBarrage();
  void FireMissile();

  void InitLaser();
  void LaserLogic();
  BeamHit FindEnemyOnBeam() const;
  void ShootDownMissile();

  PlayerController& player;
  bool isPowerupCollect = false;
  ProtonOrbit orbit;
  FlameJet* flameJet = nullptr;
  MuzzleFlashes* bulletFlash = nullptr;
  Skeleton* backfireAnim = nullptr;
  LaserBeam* beam = nullptr;
  /// The end timer, and rockets still to be fired.
  TweenId tweenID;
  /// The firing loop.
  TweenId schedulerID;
};

}  // namespace ww
