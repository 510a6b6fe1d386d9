#pragma once

#include "enemies/enemy.h"

namespace ww {

class Laser;

/// A small drone. As a chaser it homes in on the plane ever faster and blows up on it, or by itself after twelve
/// seconds; as a laser droid it holds a post beside the plane and fires when its owner says. It removes itself when it
/// is shot down, so it never pays or counts as a kill.
class BugBot : public Enemy {
 public:
  static BugBot& Create();

  /// In place of `Init`. The post's x is from the plane's, its y absolute. A droid takes no damage.
  void InitAsLaserDroids(Vec2 post, bool left);
  /// In place of `Init`: a chaser that makes for that point for a while first.
  void InitWithStickyPositionFor(Vec2 position, float time);
  /// The feeble stats of a filler enemy, and a start to either side of the plane.
  void Restat();

  /// After `afterTime` a droid charges for two seconds and then fires for `time`.
  void TurnOnLaserFor(float time, float afterTime);
  /// Calls off whatever it was to do, and blows itself up after the delay.
  void DestroyAfter(float delay);

  bool TakeHit(float damage) override;
  Rect HitBounds() const override { return UsualHitBounds(); }

 protected:
  void BuildBot(std::string_view skin);

 private:
  void SetUp() override;
  void SetUpDroid();
  void Tick() override;
  void Chase();
  void HoldPost();
  void Steer(Vec2 target, float turnFactor, float moveFactor);
  void Detonate();
  void Vanish(float secondsToRemoval);

  Laser* laserObj = nullptr;
  Sprite* blast = nullptr;
  /// A chaser's detour, or a droid's post.
  std::optional<Vec2> stickyPos;
  bool isLaserDroid = false;
  bool isLeft = false;
  bool isStuck = false;
  /// Shot down or detonated: its end is arranged, and hits change nothing.
  bool isDoomed = false;
  /// It no longer detonates on the plane.
  bool isDead = false;
};

/// A chaser that ends, in whatever way, in a ring of bullets.
class BugBot2 : public BugBot {
 public:
  static BugBot2& Create();

  void Destroy() override;
};

}  // namespace ww
