#pragma once

#include <array>
#include <memory>

#include "bosses/boss.h"
#include "bosses/dragons/dragon_states.h"

namespace ww {

enum class DragonPosition { LEFT, RIGHT };

/// One of the two sisters. She breathes fire from one end of the river or the other, as `DragonManager` orders, until
/// her sister falls and she hunts the plane. Her object outlives her.
class Dragon : public Boss {
 public:
  /// Inactive.
  static Dragon& Create(ObjectRef parent);

  void SetSkin(std::string_view skin) { enemySprite->SetSkin(skin); }
  void CreateWithSkin(std::string_view skin) { SetSkin(skin); }
  static void UnparentFireball(Object& fireball) { fireball.SetParent(nullptr); }
  /// Rises, sets the river on fire and attacks.
  void EntryFly();
  /// Rises and attacks.
  void Entry();
  /// Spits at the sky, and rests for a while.
  void ShootUp();
  void EnterKillMode();
  void MoveLeft() { MoveToStation(DragonPosition::LEFT); }
  void MoveRight() { MoveToStation(DragonPosition::RIGHT); }
  /// Whether she changes ends when the plane slips behind her.
  void setAllowChangeLocations(bool allowed) { _allowChangeLocations = allowed; }

  bool IsDead() const { return _isDead; }
  bool IsInKillMode() const { return _killMode; }
  DragonPosition Station() const { return _dragonPosition; }
  /// The right station.
  Vec2 InitialPosition() const { return _initialPosition; }
  Vec2 Hip() const { return BonePosition("hip"); }

  /// Turns her body to the plane, and from now on her head follows it.
  void FacePlayer();

  bool CheckCollision(Vec2 point) override;
  void Destroy() override;

 private:
  static constexpr int kHitBoxes = 9;

  void SetUp() override;
  void Tick() override;
  void InitStateMachine();
  void SetAnimationMix();
  void ListenToAnimation();
  void UpdateBounds();
  void CheckZeduzadAttack();
  void MoveToStation(DragonPosition station);
  void LowerHealthBar();
  void AimHead();
  bool FacesLeft() const;
  bool IsAtHerPost() const { return !_isDead && !_killMode; }

  void Shoot(bool isUp);
  void ShootUpEvent();
  void ShootAtYou();
  void ZeduzadAttack();

  std::unique_ptr<DragonStateMachine> _dragonStateMachine;
  std::array<const Collider*, kHitBoxes> colliders{};
  /// Where the colliders were at the last whole second.
  std::array<Rect, kHitBoxes> bounds{};
  Bone aimBone;
  Skeleton* flameThrowerAnimator = nullptr;
  TweenId stationMove;
  Vec2 _initialPosition;
  DragonPosition _dragonPosition = DragonPosition::RIGHT;
  bool _killMode = false;
  bool _allowChangeLocations = false;
  bool _isDead = false;
};

}  // namespace ww
