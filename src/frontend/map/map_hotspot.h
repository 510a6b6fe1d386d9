#pragma once

#include "engine/engine.h"

namespace ww {

/// Something in the map scene's world that takes the pointer. A press that begins on the interface is not for it.
class MapHotspot : public Component {
 public:
  virtual void OnMouseEnter() {}
  virtual void OnMouseExit() {}
  virtual void OnMouseUp() = 0;

  /// Of two that overlap, the one of higher priority gets the pointer.
  void AddHitArea(const Rect& area, int priority = 0);
  void SetHittable(bool hittable);

 private:
  BoxCollider* hitArea = nullptr;
  bool isPressed = false;
};

/// Runs an action when its object is tapped.
class EventHandler : public MapHotspot {
 public:
  void OnMouseUp() override;

  Callback action;
};

}  // namespace ww
