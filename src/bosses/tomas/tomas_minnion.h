#pragma once

#include "enemies/enemy.h"

namespace ww {

/// One of the car boss's two henchmen on jet packs. He hovers by the car until he is let go, and then takes one of the
/// arena's walls and keeps level with the plane. He only ever shoots straight ahead.
class TomasMinnion : public Enemy {
 public:
  enum class MinionType { TURBO, SPARKY };

  static TomasMinnion& Create();

  void SetMinionType(MinionType minionType);
  /// Null lets him go.
  void SetNodeToFollow(ObjectRef node) { nodeToFollow = node.Get(); }
  /// Adds a volley every five seconds to those that he already fires.
  void CycleShoot();
  /// Hides the bar until the next hit.
  void CreateHealthbars();

  bool CheckCollision(Vec2 point) override;
  void Destroy() override;

  /// His place round the node, in degrees anticlockwise from below it.
  float angleOffset = 90;
  /// Until this is set, shots pass through him.
  bool isCheckCollision = false;

 private:
  void SetUp() override;
  void Tick() override;
  void HoverByNode();
  void HoldWall();
  void StartVolley();
  void Shoot();

  Handle<Object> nodeToFollow;
  Object* jetPackLayer = nullptr;
  MinionType type = MinionType::TURBO;
  int soundCounter = 0;
  bool allowMovement = true;
  bool isDead = false;
};

}  // namespace ww
