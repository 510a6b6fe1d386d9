#pragma once

#include <array>

#include "engine/engine.h"

namespace ww {

class BoundarySpiders;
class Dragon;

enum class DragonManagerStates {
  State1,  ///< The green dragon alone.
  State2,  ///< Her sister has been called.
  State3,  ///< Together they make it rain fire.
};

/// Directs the fight with the dragon sisters: the eruption, the burning river, the second dragon, the rain of fire and
/// the survivor's hunt. It does nothing until `Init`.
class DragonManager : public Component {
 public:
  static constexpr float GROUND_WIDTH = 3200_pt;
  /// How far right of the plane the first dragon comes up.
  static constexpr float kEntryDistance = 1200_pt;
  /// The river burns this high above the water line.
  static constexpr float kFlameHeight = 250_pt;

  static DragonManager& Create();

  void Init();
  /// Counts a dragon off; the last ends boss mode.
  void DragonDead();

  DragonManagerStates Stage() const { return _dState; }
  bool IsRiverBurning() const { return _allowRiverDmg; }

  Dragon* _dragon1 = nullptr;
  Dragon* _dragon2 = nullptr;

 private:
  void CreateEntryAnimation();
  void CreateFirstDragon();
  void EndEntry();
  void SpawnCoinsOnEntry() const;
  void InstantiateSmoke(Vec2 position);
  void FollowEntryCam() const;

  void RiverFire();
  void InstantiateFlames(int index, float offset);
  void RiverDamage();
  void CheckDeaths();
  void AvengeIfDead(const Dragon& fallen, Dragon& sister);

  void StateCheck();
  void CreateSecondDragon();
  void Shootup();
  static void RainOfFire();

  Skeleton* _entryAnimation = nullptr;
  Object* flameParent = nullptr;
  Object* smokeParent = nullptr;
  std::array<Handle<BoundarySpiders>, 2> spiders;
  Sequence camFollowSeq;
  TweenId rainId;
  DragonManagerStates _dState = DragonManagerStates::State1;
  int numberOfDragons = 2;
  bool _isEntryOver = false;
  bool _allowRiverDmg = false;
  bool initialized = false;
};

}  // namespace ww
