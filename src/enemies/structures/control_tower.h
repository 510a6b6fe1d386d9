#pragma once

#include "enemies/structures/tower.h"

namespace ww {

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
  void FireSalvoes();
  Routine FireSalvo(const Cannon* cannon);
  static void Report();
};

}  // namespace ww
