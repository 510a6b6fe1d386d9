#pragma once

#include "engine/engine.h"

namespace ww {

/// The ring over somebody who is freed by being shot at. Hits fill it, and it drains by itself.
class RescueTimer : public Component {
 public:
  static RescueTimer& Create(ObjectRef parent, Vec2 localPosition);

  float Progress() const { return ring->fillAmount; }
  void Fill(float share) { ring->fillAmount = Clamp01(ring->fillAmount + share); }
  /// Its owner calls this each step. True once: when it is found full, and hides.
  bool Advance();

 private:
  Sprite* ring = nullptr;
};

}  // namespace ww
