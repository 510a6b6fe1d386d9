#pragma once

#include "engine/engine.h"

namespace ww {

/// Light that gathers at a muzzle, to warn of a shot that a timer fires rather than an animation.
class WindUp : public Component {
 public:
  /// How long before the shot to show it. After that it holds, for a shot that comes a little later.
  static constexpr float kSeconds = 0.7f;

  /// Hidden; 2 units across at scale 1. It starts afresh whenever it is shown.
  static WindUp& Create(ObjectRef parent, Vec2 localPosition, float scale);
  static WindUp& CreateOnBone(Skeleton& body, std::string_view muzzle, float scale);

 private:
  void OnEnable() override;

  Skeleton* light = nullptr;
};

}  // namespace ww
