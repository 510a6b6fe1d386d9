#pragma once

#include <array>

#include "core/state_machine.h"
#include "engine/engine.h"

namespace ww {

class Portal;
class TinyBots;

/// Directs the swarm that guards the portal. The bots follow the bones of an invisible skeleton, whose animations make
/// them a hammer, a star, a tank, two walls or a ring. When the last is down it wakes the portal and stops for good.
class BotController : public Component {
 public:
  /// It spawns until it has passed this, so one more in all.
  static constexpr int TOTAL_BOTS = 300;
  /// Also the most that are alive at once.
  static constexpr int kBones = 31;

  /// It starts by itself, before its first frame.
  static BotController& Create();

  /// Stuck bots sit on their bones instead of flying after them.
  void SetStickyBot(bool value) { stick = value; }
  /// The name of the state: "Idle", "Hammer" and so on. Empty before the first.
  std::string_view Formation() const;

  // The attacks of the formations.
  void SpawnSlashForStar();
  void WallShoot();
  void CannonAttack();
  void CircleShoot() const;

  Portal* portal = nullptr;
  /// The formation's skeleton.
  Skeleton* _botParent = nullptr;
  Bone rootBone;
  int totalBots = 0;
  TweenId attackId;
  TweenId circleShoot;

 private:
  void Start() override { Init(); }
  void Update() override;
  void OnDestroy() override;

  void Init();
  void InitPortal();
  void InitFormation();
  void EndAnimation();
  void SpawnBot();
  void RefreshBoneArray();
  void HandOverToPortal();
  void CollisionDamage() const;
  void Place(TinyBots& bot) const;
  void TankSplash();

  StateMachine _botStateMachine;
  std::array<Bone, kBones> bones;
  /// Which of them a live bot holds.
  std::array<bool, kBones> boneArray{};
  Object* botsContainer = nullptr;
  TweenId schedulerId;
  bool stick = false;
  bool _allowBotCollisionDamaage = false;
  bool scheduleUpdate = false;
  bool isEndAnimation = false;
};

}  // namespace ww
