#pragma once

#include <array>
#include <vector>

#include "bosses/boss.h"

namespace ww {

class Bullet;
class DuzavuzavShield;
class ThunderAttack;

/// The sorceress of the storm. She comes from the enemy queue, waits far to the right, and makes her own entry when the
/// plane draws near. The difficulty does not change her.
class Duzavuzav : public Boss {
 public:
  enum class ATTACK_PHASES {
    PHASE1,  ///< She follows the plane and throws rings of balls.
    PHASE2,  ///< From the right wall: a thunderbolt, waves of big balls, a fan of lightning.
    PHASE3,  ///< Mines, the fan and the rings.
  };

  static constexpr float PHASE_2_HEALTH = 0.65f;
  static constexpr float PHASE_3_HEALTH = 0.35f;

  static Duzavuzav& Create();

  void Destroy() override;
  ATTACK_PHASES Phase() const { return _currentAttackPhase; }
  /// For trying the fight out: ten times the plane's health.
  void SetPlayerHealth();

 private:
  void SetUp() override;
  void Tick() override;

  void InitStats();
  void SetAnimationMix();
  void InitializeEnemyParameters();
  void CreateDuzavuzavEntry();
  void SetBossValues();
  void InitBossEntry();

  void ChangeWeaponDirection();
  void BoostLogic();
  void KeepWithinWalls();
  void UpdateDuzavuzavShieldPositionAndRotation();

  void ChangePhaseIfDue();
  void BeginPhase(ATTACK_PHASES phase, std::string_view look);
  void RetreatToTheWall();

  // duzavuzav_spells.cpp
  void AttackPhase1();
  void AttackPhase2();
  void AttackPhase3();
  void HandleSkeletonAnimation(const SkeletonEvent& event);

  void ConjureRing(float delay);
  void GenerateBall();
  Routine MoveElectricBallsToPlayer();
  /// Gives a ball's place in the ring up as the ball returns to its pool, where another shooter may take it.
  std::function<void(Bullet&)> LeaveRing();

  void CallThunderbolt();
  void SweepThunderbolt();
  Routine SendWaves();
  void GenerateElectricBall(float ySpawnPosition);
  void GenerateMultipleLightning();
  void ActivateThunderAttack(int index, float angle, Vec2 from);

  void LayElectricMine();
  void InstantiateElectricMineLight(Vec2 from, Vec2 to);
  void InstantiateElectricMines(Vec2 at);
  void CheckMineContact();
  void RemoveElectricMines();
  void BreakSpells();

  std::array<ThunderAttack*, 8> thunderAttack{};
  DuzavuzavShield* duzavuzavShield = nullptr;
  /// The parent of her mines and their streaks.
  Object* spells = nullptr;
  /// The armed ones.
  std::vector<Handle<Object>> _electricMines;
  /// The ring, in the order of throwing.
  std::vector<Handle<Bullet>> electricBallArray;

  ATTACK_PHASES _currentAttackPhase = ATTACK_PHASES::PHASE1;
  /// In points per frame.
  Vec2 enemyAcceleration;
  /// From her, away from the plane. It starts far out and swoops in.
  float shieldDistance = 250;
  /// How far round the ring the next ball goes, in half turns.
  float Pattern1Angle = 0;
  bool createEntry = true;
  bool startAttacking = false;
  // While one of these is set, the next phase waits.
  bool isThunderAttackActive = false;
  bool isPhase2AttackActive = false;
  TweenId attackTimer;
};

}  // namespace ww
