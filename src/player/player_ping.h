#pragma once

#include "engine/engine.h"

namespace ww {

/// A marker that points from the plane at a target, and goes when the target does.
class PlayerPing : public Component {
 public:
  enum class Type { Yellow, Red, Powerup };

  /// `parent` is an interface rectangle that covers the screen.
  static PlayerPing& Create(ObjectRef parent);
  /// Makes one among the mission's markers, and calls `Init`.
  static PlayerPing& Spawn(ObjectRef target, bool isOnScreenEdge, Type pingType);

  /// An edge marker shows only while its target is off screen; any other circles the plane.
  void Init(ObjectRef target, bool onScreenEdge, Type pingType);

  const Object* Target() const { return targetTransform; }
  Type Kind() const { return type; }

  void SetPing(bool visible) { SetActive(visible); }
  void SetBackgroundVisible(bool visible) { bgImage->color.a = visible ? 1 : 0; }
  void SetCenterVisible(bool visible) { image->color.a = visible ? 1 : 0; }
  void SetPingTexture(Picture picture) { image->picture = picture; }
  /// Off: the icon stays upright and only the arrow turns.
  void SetRotationEnabled(bool val) { allowRotation = val; }

  /// The icon, and the arrow behind it.
  Image* image = nullptr;
  Image* bgImage = nullptr;

 private:
  void LateUpdate() override;

  Handle<Object> targetTransform;
  CanvasGroup* canvasGroup = nullptr;
  /// The margin kept from the screen's edges.
  Vec2 offset;
  Type type = Type::Yellow;
  bool isOnScreenEdge = false;
  bool allowRotation = true;
};

}  // namespace ww
