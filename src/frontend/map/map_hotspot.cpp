/*
 * Turns pointer events on a collider into the virtual calls of MapHotspot, and reports a tap only
 * when the press began clear of the interface and the release falls inside the area.
 */
#include "frontend/map/map_hotspot.h"

#include <utility>

#include "core/globals.h"

namespace ww {

void MapHotspot::AddHitArea(const Rect& area, int priority) {
  hitArea = &object.Add<BoxCollider>(area.Size(), area.Centre());
  auto& target = object.Add<PickTarget>(*hitArea, priority);
  target.onEnter = [this](const PointerEvent&) { OnMouseEnter(); };
  target.onExit = [this](const PointerEvent&) { OnMouseExit(); };
  target.onDown = [this](const PointerEvent& event) {
    isPressed = !InterfaceTargetAt(event.position);
    // A button that was hidden or disabled under the pointer never saw it leave.
    if (isPressed) globals.canBePressed = true;
  };
  target.onUp = [this](const PointerEvent& event) {
    // The press is used up even when the release falls outside.
    if (std::exchange(isPressed, false) && hitArea->Contains(Camera::Main()->ScreenToWorld(event.position)))
      OnMouseUp();
  };
}

// Needs AddHitArea to have run, which sets hitArea.
void MapHotspot::SetHittable(bool hittable) { hitArea->SetEnabled(hittable); }

void EventHandler::OnMouseUp() {
  if (action && !globals.isTouchDragging) action();
}

}  // namespace ww
