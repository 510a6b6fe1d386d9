#pragma once

#include "engine/engine.h"

// Small behaviours for dressing a scene.
namespace ww {

class Water;

/// Fades a sprite in and out at random intervals.
class GodrayAnimationHandler : public Component {
 public:
  explicit GodrayAnimationHandler(Sprite& ray) : ray(&ray) {}

 private:
  void Start() override;
  Routine ToggleState();
  Routine PlayAnimation();

  Handle<Sprite> ray;
  bool isOn = false;
};

/// Eases after the main camera.
class FollowCameraObject : public Component {
 public:
  /// A `lerpSpeed` of 0 snaps.
  void Init(float xOffset, float yOffset, float positionZ, float lerpSpeed, bool followX, bool followY);

 private:
  void LateUpdate() override;

  Vec2 offset;
  float zPosition = 0;
  float interpolationSpeed = 0;
  bool followCamX = false;
  bool followCamY = false;
};

/// For developers: logs the size of its object's sprite.
class SpriteWorldUnits : public Component {
 private:
  void Start() override;
};

/// For developers: a click splashes the water, at most once in three seconds.
class WaterTest : public Component {
 public:
  explicit WaterTest(Water& water);

 private:
  void Update() override;

  Handle<Water> water;
  bool wait = false;
};

}  // namespace ww
