/*
 * Registers pointer targets with the current world's router and tests whether a pixel lies on
 * them. The free functions ask the router for its interface hits, so they see the same stacking as
 * event delivery.
 */
#include "engine/ui/pointer.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/collider.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer_router.h"

namespace ww {

PointerTarget::PointerTarget() { World::Current().pointers->Register(*this); }

bool PointerTarget::Covers(Vec2 pixel) const {
  // A zero scale leaves no inverse for ToLocal, so such an object covers nothing.
  return object.WorldPlacement().Determinant() != 0 && object.LocalRect().Contains(object.ToLocal(pixel));
}

PickTarget::PickTarget(Collider& collider, int priority) : collider(collider), priority(priority) {}

bool PickTarget::Covers(Vec2 pixel) const {
  const Camera* camera = Camera::Main();
  return camera && collider.Contains(camera->ScreenToWorld(pixel, Position().z));
}

std::vector<PointerTarget*> InterfaceTargetsAt(Vec2 pixel) {
  std::vector<PointerTarget*> found;
  // Hit::answers is dropped, so targets that are not interactable are listed too.
  for (const PointerRouter::Hit& hit : World::Current().pointers->InterfaceHits(pixel)) found.push_back(hit.target);
  return found;
}

PointerTarget* InterfaceTargetAt(Vec2 pixel) {
  const std::vector<PointerTarget*> found = InterfaceTargetsAt(pixel);
  return found.empty() ? nullptr : found.front();
}

bool IsPointerOverInterface() { return InterfaceTargetAt(GetInput().PointerPosition()) != nullptr; }

}  // namespace ww
