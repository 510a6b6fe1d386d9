/*
 * Finds a control by name in the tree of scene objects and works out which pixel to press for it.
 * FindControl searches, Control turns a miss into an exception, and PixelOf handles both interface
 * controls and things in the world.
 */
#include "driving/search.h"

#include <algorithm>
#include <stdexcept>

namespace ww {

// Searches depth first and returns the first match. An inactive object, or a group that blocks no
// pointer, rules out everything below it. An object with the right name but no PointerTarget is
// passed over, though its children are still searched.
Object* FindControl(std::string_view name, Object& under) {
  const auto* group = under.Get<CanvasGroup>();
  if (!under.IsActive() || (group && !group->blocksPointer)) return nullptr;
  if (under.name == name && under.Get<PointerTarget>()) return &under;
  for (const auto& child : under.Children()) {
    if (Object* found = FindControl(name, *child)) return found;
  }
  return nullptr;
}

Object& Control(std::string_view name) {
  Object* control = FindControl(name);
  if (!control) throw std::runtime_error(Format("no control called {} is in use", name));
  return *control;
}

Vec2 PixelOf(const Object& control) {
  if (control.GetInParents<Canvas>()) return control.WorldRect().Centre();
  const Camera& camera = *Camera::Main();
  const Vec2 middle = camera.WorldToScreen(control.Position());
  const Rect screen{{}, ScreenSize()};
  const auto* target = control.Get<PickTarget>();
  if (screen.Contains(middle) || !target) return middle;
  // A narrow screen may cut a thing in the world in two; the part that can be seen is the part to press.
  const Rect bounds = target->collider.Bounds();
  const Vec2 corner = camera.WorldToScreen(Vec3(bounds.min, control.Position().z));
  const Vec2 otherCorner = camera.WorldToScreen(Vec3(bounds.max, control.Position().z));
  // The overlap of the thing and the screen. The corners are sorted first, as projection may swap
  // them. On a screen 1000 wide, a thing from -300 to 100 is seen from 0 to 100, so it is pressed
  // at 50.
  const Rect seen{{std::max(std::min(corner.x, otherCorner.x), screen.min.x),
                   std::max(std::min(corner.y, otherCorner.y), screen.min.y)},
                  {std::min(std::max(corner.x, otherCorner.x), screen.max.x),
                   std::min(std::max(corner.y, otherCorner.y), screen.max.y)}};
  // With nothing in view, the result is a point off the screen.
  return seen.IsEmpty() ? middle : seen.Centre();
}

}  // namespace ww
