/*
 * Routes the keys and the pad according to what is showing: the mission panel first, then the
 * headquarters, then the map. At the headquarters they move between linked nodes, and on the map
 * they step through the open flags, crossing to or from the second island at its border.
 */
#include "core/data/game_data.h"
#include "core/globals.h"
#include "frontend/common/menu_support.h"
#include "frontend/map/map_layout.h"
#include "frontend/map/map_menu_mobile_controller.h"
#include "frontend/map/mission_button_controller.h"
#include "frontend/map/side_menu_map_mobile_controller.h"
#include "frontend/map/world_map_controller.h"
#include "frontend/map/world_map_nav_controller.h"
#include "mission_ui/widgets/custom_button.h"

namespace ww {

// The settings and the dialogs take the input for themselves. The mission panel is worked from here.

void WorldMapController::OnNavigationButtonInput(Vec2 direction) {
  if (sideMenuMobileObj->IsActive() || _islandTransition) return;
  if (globals.onHQController) return SelectNode(buttonSelected->Neighbour(direction));
  if (direction.x > 0) MoveToNextFlag();
  if (direction.x < 0) MoveToPreviousFlag();
}

void WorldMapController::OnSubmitButtonInput() {
  // While the panel is growing or closing it is active but not open, so Submit falls through to
  // the next line and is dropped.
  if (sideMenuMobileObj->IsOpen()) return sideMenuMobileObj->OnPlayButtonCall();
  if (sideMenuMobileObj->IsActive() || _islandTransition) return;
  if (globals.onHQController) return buttonSelected->Press();
  TapFlag(SelectedMission());
}

void WorldMapController::OnBackButtonInput() {
  if (sideMenuMobileObj->IsActive()) return sideMenuMobileObj->CloseButtonCall();
  if (globals.onHQController) return SelectNode(homeButton);
  if (globals.isOnIsland) return LeaveIsland();
  mobileMenu->BackToHQCall();
}

void WorldMapController::SelectNode(WorldMapNavController* node) {
  // Callers may pass a null neighbour or default node, which leaves the selection as it is.
  if (!node) return;
  // A building makes this sound itself.
  if (node != buttonSelected && node->object.Get<CustomButton>()) PlayMenuSound("cursorClick");
  buttonSelected->SetSelected(false);
  buttonSelected = node;
  buttonSelected->SetSelected(true);
}

void WorldMapController::SelectFlag(int index) {
  // Must run before currentSelected changes, or the old flag would stay highlighted.
  Flag(SelectedMission()).SetHighlighted(false);
  currentSelected = index;
  Flag(SelectedMission()).SetHighlighted(true);
  SetPointerPosition(Flag(SelectedMission()));
}

void WorldMapController::MoveToNextFlag() {
  // The index may reach missionsCompleted, the first unfinished mission: with 3 completed, the
  // last stop is index 3, mission 4.
  if (currentSelected >= Save().missionsCompleted || SelectedMission() >= TotalMissions()) return;
  if (SelectedMission() >= map_layout::kMainIslandMissions && !globals.isOnIsland) return IslandTransitionEnter();
  PlayMenuSound("cursorClick");
  SelectFlag(currentSelected + 1);
  pointerObject->SetActive(true);
  FocusButton(true);
}

void WorldMapController::MoveToPreviousFlag() {
  if (currentSelected == 0) return;
  // Index kMainIslandMissions is the first flag of the second island, so a step back from there is
  // a crossing.
  if (currentSelected == map_layout::kMainIslandMissions && globals.isOnIsland) return LeaveIsland();
  PlayMenuSound("cursorClick");
  // On the main map the selection may still be a flag of the second island. The minimum brings it
  // to the last flag of the main one.
  SelectFlag(globals.isOnIsland ? currentSelected - 1 : std::min(currentSelected, map_layout::kMainIslandMissions) - 1);
  pointerObject->SetActive(true);
  FocusButton(true);
}

}  // namespace ww
