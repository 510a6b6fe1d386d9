#pragma once

#include "engine/engine.h"

namespace ww {

class Bullet;

/// The flaming look of an enemy bullet, on a pooled effect that rides it. Its tail streams behind however the bullet
/// moves. Shooters get one through `DressAsFireball` in enemy_fire.h.
class Fireball : public Component {
 public:
  /// Builds the ball and its trails on `object`, which is the pooled effect's own.
  static Fireball& Create(Object& object);

  /// Each also sets the bullet's kind of impact. With `drifts` the fireball moves the bullet itself: steadily sideways,
  /// bobbing up and down.
  void SetRedFireBallTrail(Bullet& carrier, float rotation, std::string_view animName, bool drifts);
  void SetBlueFireBallTrail(Bullet& carrier, float rotation, std::string_view animName, bool drifts);
  /// The ball alone, without a trail.
  void SetEnabled(Bullet& carrier, std::string_view animName, bool drifts);
  void ResetFireball();

  bool moveFireballLeft = false;
  Particles* redTrail = nullptr;
  Particles* blueTrail = nullptr;

 private:
  void Ignite(Bullet& carrier, Particles& trail, float rotation, std::string_view animName, bool drifts);
  void PhysicsUpdate() override;
  void LateUpdate() override;
  void OnDisable() override { ResetFireball(); }

  Skeleton* skeletonAnimation = nullptr;
  Handle<Bullet> bullet;
  std::optional<Vec2> lastPosition;
  bool isFireBallActive = false;
};

}  // namespace ww
