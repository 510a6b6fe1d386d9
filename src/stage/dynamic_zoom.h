#pragma once

#include "engine/engine.h"

namespace ww {

class PlayerController;

/// Watches one mission target while the plane flies. It reports the target as `Globals::bossPosition`, and keeps the
/// zoom distance under a multiple of its starting value near the target, and over that value away from it.
class DynamicZoom : public Component {
 public:
  /// On a new object that lasts as long as the scene.
  static DynamicZoom& Create(ObjectRef target, float magnitude, float speed, float distance);

  void SetAllowMissionPing(bool allowPing) { allowMissionPing = allowPing; }

  float magnitude = 1;
  float speed = 0;     ///< Units a second.
  float distance = 0;  ///< Along x; closer than this is near.

 private:
  void Init();
  void Update() override;

  Handle<PlayerController> player;
  Handle<Object> target;
  float gameZoomFactor = 0;
  float missionPingCounter = 0;
  bool allowMissionPing = false;
};

}  // namespace ww
