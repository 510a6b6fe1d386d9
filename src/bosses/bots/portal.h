#pragma once

#include <array>

#include "bosses/boss.h"

namespace ww {

class BladeRack;
class Laser;
class LightningAttack;

/// Each is named for what it has just begun.
enum class PortalStates {
  CUTUES_FORM_L,  ///< Lightning, by turns with
  CUTUES_FORM_F,  ///< blades.
  SPIDER_LASER,   ///< Shielded until its spiders are dead.
  SPIDER_BULLET,  ///< Never entered.
  SENTINEL_BOTS,  ///< A stream of bombers.
  FIREBALL_1,     ///< A fan of fireballs, by turns with
  FIREBALL_2,     ///< a rain of them.
  LASER,
  DEAD,
};

/// The gate that the swarm pours from: scenery until `StartPortal`, and then the boss.
///
/// Its steps and their attacks run on `tweenId`, which a change of phase kills; its tickers run on `schedulerId`.
class Portal : public Boss {
 public:
  static Portal& Create();

  void StartPortal();
  PortalStates CurrentState() const { return _currentState; }

  bool CheckCollision(Vec2 point) override { return !isDestroyed && Enemy::CheckCollision(point); }
  bool TakeHit(float damage) override;
  /// Takes every other enemy with it, and stays in the scene as a ruin.
  void Destroy() override;

  static constexpr int kBeamsPerVolley = 10;
  static constexpr float kBeamLength = 30;

  /// The eye of its vortex.
  Vec2 PortalMid;
  /// The warnings of its beams, each shown along its own +x.
  std::array<Sprite*, kBeamsPerVolley> strobes{};

 private:
  struct Beam {
    Laser* laser = nullptr;
    bool isInUse = false;
  };

  void BuildWeapons();
  void SetUp() override;
  void Tick() override { CheckPlayerCollisions(); }
  void ListenToAnimation();
  void InitLasers();

  void ChangeState();
  void StepAfter(float seconds);
  void Attack(PortalStates state, std::string_view animation, float seconds);
  void Interrupt(PortalStates state, std::string_view look, float secondsToStep);
  void ShowLook(std::string_view look);
  void CheckPhase();
  void SpawnBombers();
  void CheckForSpiderLaser();
  void CheckToActivateBoundary();

  void CreateBlades();
  void CheckPlayerCollisions() const;
  void CreateLightning();
  void ShootFireballAllDirections() const;
  void ShootFireballUp() const;
  static void CreateSkyFireballs();
  void CreateLaser();
  void WarnOfBeam(Vec2 from, float heading);
  void FireBeam(Vec2 from, float heading);

  BladeRack* blades = nullptr;
  Object* lasersContainer = nullptr;
  Object* lightningContainer = nullptr;
  /// What the marker at the screen's edge points at.
  Handle<Object> beacon;
  std::array<LightningAttack*, 7> lightning{};
  /// A volley is still fading when the next is warned of.
  std::array<Beam, 2 * kBeamsPerVolley> lasers{};

  Sequence spawnBombers;
  Sequence checkForSpiderLaser;
  Sequence checkToActivateBoundary;
  PortalStates _currentState = PortalStates::CUTUES_FORM_L;
  int _bombersCount = 20;
  size_t lightningCount = 0;
  bool isInvulnerable = true;
};

}  // namespace ww
