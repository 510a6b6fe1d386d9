#pragma once

#include "enemies/enemy.h"

namespace ww {

class WindUp;

/// The common planes. Each turns towards the player, flies along its heading, fires its twin guns while the player is
/// ahead and near, and may leave a burning wreck. The shooting animation sets the rate of fire.
class EnemyPlane : public Enemy {
 public:
  void Destroy() override;
  Rect HitBounds() const override { return UsualHitBounds(); }

 protected:
  struct Model {
    /// Chooses its skin, its shooting animation and its wreck.
    int number = 1;
    float animationSpeed = 1;
    std::string_view bulletPicture;
    float bulletScale = 1;
    /// The share of its own speed that hastens its bullets.
    float bulletPace = 0.25f;
  };

  template <class Kind>
  static Kind& Build(std::string_view name, const Model& model) {
    Assembly assembly;
    Kind& plane = NewObject(name).Add<Kind>();
    plane.BuildPlane(model);
    return plane;
  }

  /// The stats of a plane that the queue does not level.
  virtual void InitStats() = 0;
  void SetUp() override;
  /// What those stats are measured in.
  float UsualHealth() const;

 private:
  void BuildPlane(const Model& planeModel);
  void Tick() override;
  void HandleShooting();
  /// `side` is 1 for the gun on its upper side as it flies right, and -1 for the other.
  void Shoot(float side);
  Routine DestroyRoutine();

  Model model;
  bool allowShooting = false;
};

/// The rank and file.
class HammerHead : public EnemyPlane {
 public:
  static HammerHead& Create();

 private:
  void InitStats() override;
};

/// Quicker, with larger and faster bullets.
class Tracker : public EnemyPlane {
 public:
  static Tracker& Create();
  void SetEnemySpecialAttributes() override;

 private:
  void InitStats() override;
};

/// Slow, and worth more.
class Dozer : public EnemyPlane {
 public:
  static Dozer& Create();
  void SetEnemySpecialAttributes() override;

 private:
  void InitStats() override;
};

/// Lays a torpedo every two seconds, wherever it is.
class Blastor : public EnemyPlane {
 public:
  static Blastor& Create();

 private:
  void InitStats() override;
  void SetUp() override;

  WindUp* windUp = nullptr;
};

/// The fastest, with the widest turns.
class SkyRunner : public EnemyPlane {
 public:
  static SkyRunner& Create();
  void SetEnemySpecialAttributes() override;

 private:
  void InitStats() override;
};

}  // namespace ww
