#pragma once

#include "enemies/structures/tower.h"

namespace ww {

class WindUp;

/// Lobs salvoes of torpedoes into the sea from a cannon on each side. Alone it is a mission; in a base, one point.
class ControlTower : public Tower {
 public:
  static ControlTower& Create(ObjectRef parent = nullptr);

  /// Resizes the building, but not its radar dish.
  void SetScale(float scale);
  void Destroy() override;

  /// A salvo reads its switch as it starts.
  bool allowLeftCannon = true;
  bool allowRightCannon = true;

 private:
  struct Cannon;

  void SetUp() override;
  Vec2 FireBurstPoint() const override { return Position(); }
  void ShowWindUps(bool shown);
  void FireSalvoes();
  Routine FireSalvo(const Cannon* cannon);
  static void Report();

  WindUp* leftWindUp = nullptr;
  WindUp* rightWindUp = nullptr;
};

}  // namespace ww
