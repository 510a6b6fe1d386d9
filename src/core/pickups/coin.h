#pragma once

#include "core/pickups/pickup.h"

namespace ww {

/// A pooled pickup, shown as a coin or as a combo orb. Borrow one with `Pools().TakeCoin()`.
class Coin : public Pickup {
 public:
  static Coin& Create(ObjectRef parent);

  void CreateWithLocation(Vec2 position);
  void CreateAsOrb(Vec2 position);
  /// Bursts straight up, `burstMultiplier` times as far.
  void CreateWithLocationAndMultiplier(Vec2 position, float burstMultiplier);

  bool IsOrb() const { return _isOrb; }
  void Collected();
  /// Plays its exit, and is back in the pool half a second later.
  void RemoveCoin();

  bool isInUse = false;

 private:
  void HandBack();

  Skeleton* coin = nullptr;
  Skeleton* multiplier = nullptr;  ///< The orb.
  Object* comboAnimation = nullptr;
  float mult = 0;
  bool _isOrb = false;
};

}  // namespace ww
