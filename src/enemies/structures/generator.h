#pragma once

#include "enemies/mission_target.h"

namespace ww {

/// Powers a shield or a cage, and every ground turret. Its owner starts it and watches for its end.
class Generator : public MissionTarget {
 public:
  static Generator& Create(ObjectRef parent, Vec2 localPosition);
  /// It is removed soon after it dies, so one that is gone is down too.
  static bool IsDown(const Generator* generator) { return !generator || generator->_isDead; }

  void Destroy() override;

 private:
  void SetUp() override;

  bool _isDead = false;
};

}  // namespace ww
