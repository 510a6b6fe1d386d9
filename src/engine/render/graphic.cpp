/*
 * Tests a graphic against the main camera's layers and view; without such a camera the answer is
 * no.
 */
#include "engine/render/graphic.h"

#include "engine/render/camera.h"

namespace ww {

bool Graphic::IsInView() const {
  const Camera* camera = Camera::Main();
  if (!camera || !IsRunning() || !visible) return false;
  // Hiding an ancestor's layer hides the graphic too.
  for (const Object* link = &object; link; link = link->Parent()) {
    if (!camera->IsLayerShown(link->layer)) return false;
  }
  return camera->ViewAt(Position().z).Overlaps(WorldBounds());
}

}  // namespace ww
