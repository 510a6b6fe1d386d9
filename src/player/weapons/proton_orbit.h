#pragma once

#include <array>

#include "engine/engine.h"

namespace ww {

class Bullet;

struct ProtonBulletSlot {
  float angle = 0;
  Handle<Bullet> bullet = {};
};

/// Three places round the plane, each of which may hold a proton bullet until that hits something.
class ProtonOrbit {
 public:
  ProtonOrbit() = default;
  /// Its bullets point back at its slots.
  ProtonOrbit(const ProtonOrbit&) = delete;
  ProtonOrbit& operator=(const ProtonOrbit&) = delete;

  bool HasFreeSlot() const;
  /// Takes a bullet of the player's pool into the first free slot. Null when there is no slot or no bullet.
  Bullet* Add(Vec2 centre, float damage);
  /// Puts the bullets in their places, then turns all slots.
  void Step(Vec2 centre, float degrees);
  /// Ends every bullet with its impact effect.
  void Burst();

 private:
  std::array<ProtonBulletSlot, 3> slots = {{{0}, {120}, {240}}};
};

}  // namespace ww
