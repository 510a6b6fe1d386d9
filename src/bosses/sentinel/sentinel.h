#pragma once

#include <array>
#include <vector>

#include "bosses/boss.h"

namespace ww {

class BugBot;
class Laser;

/// A flying butler of a machine that keeps station ahead of the plane. Its six arms must be shot off before its face
/// can be hurt; after that it fights with swarms of bugs, a great laser, and two walls of laser droids.
class Sentinel : public Boss {
 public:
  static constexpr int NUMBER_OF_TENTICLES = 6;

  enum class SentinelStates {
    Normal,           ///< It still has arms, and strikes with them.
    SpawnBugBombers,  ///< It has just lost the last.
    SpawnBugLaser,    ///< It is about to withdraw behind its droids.
    AttackLaser,      ///< The laser winds up.
    idle,             ///< The first swarm, and then each time that the laser fires.
    idle2,            ///< The droids, and then each time that the faster laser fires.
    AttackLaser2,     ///< The faster laser winds up.
  };

  static Sentinel& Create();

  /// Not a mere question: while it has arms, each hit that this reports wears one of them down.
  bool CheckCollision(Vec2 point) override;
  void Destroy() override;

  SentinelStates Phase() const { return enemyState; }
  int TentaclesLeft() const { return NUMBER_OF_TENTICLES - tentDestroyed; }

 private:
  struct Tentacle {
    const Collider* hitBox = nullptr;
    const Collider* strikeBox = nullptr;
    float hitPoints = 1000;
  };

  void SetUp() override;
  void Tick() override;
  void Follow();
  void ChangeStates();
  void ChangeStatesAfter(float seconds);

  // The arms.
  void Strike();
  void HurtWithTentacles();
  void LoseTentacle(int index, Vec2 at);
  void Disarm();

  // The laser.
  void WindUpLaser(SentinelStates next);
  void FireLaser(SentinelStates next, float seconds);

  // Its minions.
  void StartSwarm(int bombers, float interval);
  void SpawnBombers();
  void Withdraw();
  void CreateLaserDroid();
  void LaserPattern();
  void FireDroidRow(int row, float afterSeconds);
  void DismissDroids();
  void ComeBack();

  void ShowEndExplosion();

  std::array<Tentacle, NUMBER_OF_TENTICLES> tentacles;
  Laser* laserObj = nullptr;
  Skeleton* endExplosion = nullptr;
  /// The right-hand column from the top down, then the left-hand one.
  std::vector<Handle<BugBot>> laserDroidArray;

  SentinelStates enemyState = SentinelStates::Normal;
  /// Its station, from the plane.
  Vec2 displacement{1100_pt, -150_pt};
  int tentDestroyed = 0;
  int bombersCount = 0;
  int _numberOfPatternsLoaded = 0;
  bool allowFollowY = true;
  bool tentAttack = false;
  TweenId swarmTimer;
};

}  // namespace ww
