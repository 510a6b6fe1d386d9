#pragma once

#include "engine/scene/component.h"

namespace ww {

/// Looks along +z from its object's position. Screen points are pixels from the bottom left; viewport points are
/// fractions of the screen.
class Camera : public Component {
 public:
  Camera();
  /// The latest one made that still exists, or null.
  static Camera* Main();

  /// Nothing nearer than this is seen in perspective.
  static constexpr float kNearPlane = 0.3f;

  bool orthographic = false;
  /// Vertical, in degrees.
  float fieldOfView = 60;
  /// Half the height seen, when orthographic.
  float orthographicSize = 5;
  /// When orthographic, the least width seen, as a multiple of the height that `orthographicSize` gives: a screen
  /// narrower than this sees more height instead of less width.
  float leastAspect = 0;
  Color background = kBlack;

  void SetLayerShown(ObjectLayer layer, bool shown);
  bool IsLayerShown(ObjectLayer layer) const;

  float Aspect() const;
  /// What is seen of the plane at depth `z`.
  Rect ViewAt(float z = 0) const;
  Vec2 WorldToViewport(Vec3 point) const;
  Vec2 WorldToScreen(Vec3 point) const;
  /// The point of the plane at depth `z` under that pixel.
  Vec3 ScreenToWorld(Vec2 pixel, float z = 0) const;

 private:
  float HalfHeightAt(float z) const;

  unsigned hiddenLayers = 0;
};

}  // namespace ww
