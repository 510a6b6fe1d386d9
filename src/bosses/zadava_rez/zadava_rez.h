#pragma once

#include "bosses/boss.h"
#include "enemies/surface/boundary_spiders.h"

namespace ww {

class Laser;

enum class TripodStates { Shoot1, Shoot2, Spider1, Laser1, Spider2, Laser2, Final };

/// A tripod that keeps in front of the plane by jumping and stepping back. It loses one gun and then the other, falls
/// back on the laser in its head, and twice leaves the field to its spiders. In the first flight it is weaker, and
/// follows a script instead.
class ZadavaRez : public Boss {
 public:
  static ZadavaRez& Create();

  /// Only the weapon of the present phase can be hit.
  bool CheckCollision(Vec2 point) override;
  bool TakeHit(float damage) override;
  /// The wreck stays in the scene.
  void Destroy() override;
  /// Lets it step back again.
  void ShootAnimation() { checkBelow = true; }

  TripodStates CurrentState() const { return currentState; }

 private:
  /// A part that can be shot.
  struct Target {
    explicit Target(std::string_view slot) : slot(slot) {}

    std::string_view slot;
    const Collider* shape = nullptr;
    TweenId flash;
  };

  void SetUp() override;
  void Tick() override;
  void InitMixes();
  void ListenToRig();

  // Footwork.
  void KeepInFront();
  void StepBack(float direction);
  void Jump();
  void Land();
  void StandBesidePlayer(bool onTheRight);
  void QueueAttack();
  void SplashDown() const;

  // Weapons.
  void Shoot();
  void Shoot2();
  bool FireWave(float direction);
  bool FireHeavyShot(float direction);
  void Explosion() const;
  Vec2 AimFrom(std::string_view gun);
  void SetLaser(bool on);
  void SweepLaser();

  // Phases.
  void FlashPart(Target& part);
  void AdvancePhase();
  void EnterPhase(TripodStates phase);
  void LoseGun(TripodStates next, std::string_view damage);
  void LeaveToSpiders();
  void CheckReEntries();
  static void SendWallSpider(BoundarySpiders::Side side, float x);

  // The first flight.
  void TakeTutorialHit(float damage);
  Routine PlayTutorialScript();

  Laser* laser = nullptr;
  // The rig's slots for the two guns are named the other way round from their bones.
  Target gun1{"gun2"};
  Target gun2{"gun"};
  Target head{"head"};
  const Target* currentTarget = &gun1;
  TweenId reEntryTimer;

  TripodStates currentState = TripodStates::Shoot1;
  /// From the body to the gun that fired last, where the camera looks.
  Vec2 AdditionalPosition;
  float Pattern1Angle = 0;
  int numberOfFires = 0;
  bool isInAir = false;
  /// It has fired since it last moved, without which it keeps its first gun.
  bool allowShoot = true;
  // It jumps or steps back only while both are set.
  bool checkDistance = true;
  bool checkBelow = true;
  bool laserOn = false;
  bool laserMovingDown = true;

  bool isFtueBoss = false;
  bool tutorialScriptStarted = false;
  bool playerWingsActivatedForTutorial = false;
};

}  // namespace ww
