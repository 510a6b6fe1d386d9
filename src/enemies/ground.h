#pragma once

#include "enemies/enemy.h"

namespace ww {

/// The floor of a level without water: an unseen member of the enemy list that no shot in the play area meets.
class Ground : public Enemy {
 public:
  static Ground& Create(ObjectRef parent);

  bool CheckCollision(Vec2 point) override;

 private:
  void SetUp() override;
};

}  // namespace ww
