#pragma once

#include "enemies/enemy.h"

namespace ww {

/// One bot of the swarm. It tumbles out of the portal by itself, and from then on `BotController` moves it.
class TinyBots : public Enemy {
 public:
  static TinyBots& Create();

  /// Loops "blue", "red" or "blur".
  void ShowMood(std::string_view animation);

  bool CheckCollision(Vec2 point) override;
  Rect HitBounds() const override;
  bool TakeHit(float damage) override;

  void AssignBone(int number) { boneNumber = number; }
  int GetBoneAssigned() const { return boneNumber; }

  /// It has stopped tumbling, and follows its bone of the formation.
  bool AttachToBone = false;

 private:
  void SetUp() override;
  void InitStats();
  void AddToArray();

  Bone _bone;
  int boneNumber = 0;
};

}  // namespace ww
