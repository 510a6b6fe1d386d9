#pragma once

#include <array>
#include <memory>
#include <vector>

#include "bosses/boss.h"

namespace ww {

class BladeRack;
class BubbleCreator;
class Bullet;
class RovoZaraStateMachine;

/// The octopus queen, last of the bosses. This is her body: it takes the damage, and attacks on the events of her
/// animations. The states of rovo_zara_states.h choose the animations and move her about.
class RovoZara : public Boss {
 public:
  enum class Phase {
    kWalking,   ///< On the floor, with sonic guns and mines; until 80% of her health.
    kSwimming,  ///< Dashes, rockets, jellyfish and the tentacle; until 50%.
    kSpread,    ///< Volleys from her pinchers, until all four pairs are cut.
    kLeaping,   ///< From side to side, with blades and missiles.
  };

  /// The size of the root bone's x scale, whose sign is her facing.
  static constexpr float ROOT_SCALE = 0.34f;
  static constexpr int NUMBER_OF_JELLY_SWARM = 15;
  /// Her origin's height when she stands.
  static constexpr float kStandingDepth = 60_pt;

  static RovoZara& Create();
  RovoZara();
  ~RovoZara() override;

  /// Refuses the hit while she is guarded. Too much damage at once makes her block, or costs her tentacles.
  bool TakeHit(float damage) override;
  /// Her body stays where it falls.
  void Destroy() override;

  Phase CurrentPhase() const { return currentState; }
  RovoZaraStateMachine& GetStateMachine() const { return *stateMachine; }
  /// Where her head is in the world.
  Vec2 MainPosition() const { return BonePosition("main"); }

  // For the states.
  /// -1 when she faces left, as she is drawn, else 1.
  float Facing() const { return GetRootScaleX() < 0 ? 1.0f : -1.0f; }
  float GetRootScaleX() const { return root.Scale().x; }
  void TurnRound() { SetRootScaleX(-GetRootScaleX()); }
  /// Faces the plane.
  void ScaleXCheck();
  void SetShadowEnabled(bool val);
  /// One step of turning both claws to the plane.
  void ArmTracking();
  /// One step of turning the striking tentacle to the plane.
  void TentacleAttackTracking();
  void TentacleAttackCollision();
  void SummonJellyFishSwarm();

  bool allowDamageBlock = false;
  /// The walls creep towards this far on either side of her.
  float boundaryDistance = 19;

 private:
  void SetUp() override;
  void Tick() override;

  void InitStats();
  void InitEventListeners();
  void InitBubbles();
  void PlaceShadow();
  void DrawWallsIn();
  void TurnTentacle(float rotation);

  void BeginPhase(Phase phase);
  void DestroyTentacles();

  // rovo_zara_attacks.cpp
  void ShootPhase1();
  void Phase3Attack();
  void BulletReboundSeq();
  void DeployMine();
  void FireMissileVolley();
  void MissileAttack();
  void DoubleRocket();
  void SpawnJellyFish();
  void CreateBlades();
  void CheckBladeContact();
  void Leap();

  std::unique_ptr<RovoZaraStateMachine> stateMachine;
  Bone root;
  Sprite* shadow = nullptr;
  std::array<BubbleCreator*, 2> bubbleCreator{};
  BladeRack* blades = nullptr;
  /// The pinchers' bullets that have yet to bounce off the floor.
  std::vector<Handle<Bullet>> reboundBullet;

  Phase currentState = Phase::kWalking;
  /// Pairs of tentacles cut.
  int destroyTentacleState = 0;
  /// Since the last block, cut or change of phase.
  float damageBlockedInTime = 0;
  bool allowShadow = true;
};

}  // namespace ww
