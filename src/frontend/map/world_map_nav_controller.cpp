/*
 * Passes selection and presses on to whichever of the two button kinds sits on the node's object,
 * and looks up the linked node for a direction.
 */
#include "frontend/map/world_map_nav_controller.h"

#include "frontend/map/hq_menu_controller.h"
#include "mission_ui/widgets/custom_button.h"

namespace ww {

void WorldMapNavController::SetSelected(bool selected) const {
  if (auto* button = object.Get<CustomButton>()) return button->SetSelected(selected);
  // A node without a CustomButton must carry an HQCustomButton.
  auto& building = *object.Get<HQCustomButton>();
  selected ? building.OnMouseEnter() : building.OnMouseExit();
}

void WorldMapNavController::Press() const {
  if (auto* button = object.Get<CustomButton>()) return button->Submit();
  object.Get<HQCustomButton>()->OnMouseUp();
}

WorldMapNavController* WorldMapNavController::Neighbour(Vec2 direction) const {
  // Vertical wins: (1, 1) leads to objectTop.
  if (direction.y != 0) return direction.y > 0 ? objectTop : objectBottom;
  if (direction.x != 0) return direction.x > 0 ? objectRight : objectLeft;
  return nullptr;
}

}  // namespace ww
