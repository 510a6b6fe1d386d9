/*
 * Builds the second island and carries the player to it and back. CreateNewIsland places it
 * transparent on the map, and a tap or another part of the controller starts a crossing. Entering
 * and leaving both take the _islandTransition lock, trade the two sets of scenery through
 * CrossFade, then move the selection, limits, camera and water. The lock is released by a delayed
 * step at the end, so a second crossing cannot start halfway.
 */
#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "core/events.h"
#include "core/globals.h"
#include "core/observer.h"
#include "frontend/common/menu_support.h"
#include "frontend/map/map_menu_mobile_controller.h"
#include "frontend/map/map_trail_controller.h"
#include "frontend/map/mission_button_controller.h"
#include "frontend/map/side_menu_map_mobile_controller.h"
#include "frontend/map/swipe_scroller_world_space.h"
#include "frontend/map/world_map_controller.h"
#include "frontend/map/world_scroll_layer_controller.h"
#include "mission_ui/widgets/custom_button.h"

namespace ww {
namespace {

using map_layout::kMainIslandMissions;

constexpr float kIslandScale = 0.24038462f;
constexpr Rect kIslandArea{{-8, -5}, {8, 4.6f}};
constexpr int kFirstAmbientTrack = 5;
constexpr float kQuickFade = 0.15f;
constexpr float kSlowFade = 0.5f;
constexpr float kCloseUpWater = 0.4f;

}  // namespace

// Before any flag or dot becomes its child: they are placed in the world, and must not move with it afterwards.
void WorldMapController::CreateNewIsland() {
  Object& island = islandSkeleton->object;
  island.SetScale(kIslandScale);
  island.SetPosition(worldScrollLayer->GetMap().FindBone("Atlantis").WorldPosition());
  islandSkeleton->color = kClear;
  // Each ambient animation loops on its own track, from 5 for the barrel to 8 for the waterfall,
  // so they all run at once.
  for (int track = kFirstAmbientTrack; std::string_view animation : {"barrel", "flag", "water", "waterfall"}) {
    islandSkeleton->Play(animation, kLoop, {.track = track++});
  }
  auto& tap = island.Add<EventHandler>();
  tap.AddHitArea(kIslandArea);
  tap.action = [this] { IslandTransitionEnter(); };
}

bool WorldMapController::CanCross() const { return Saved().GetInt(keys::kIsIslandUnlocked) != 0 && !_islandTransition; }

void WorldMapController::IslandTransitionEnter() {
  if (!CanCross() || globals.isOnIsland) return;
  _islandTransition = true;
  globals.disableScroll = true;
  // Set at the start of the crossing, so the steps below already see the island as current.
  // Leaving clears it only after half a second.
  globals.isOnIsland = true;
  globals.onHQController = false;
  globals.onMapController = true;
  PlayMenuSound("click");
  PlayMenuSound("worldWhoosh", 0.25f);
  sideMenuMobileObj->CloseButtonCall();
  CrossFade(true);
  // The completed count is also the index of the next mission: 20 completed selects index 20,
  // mission 21. When all are done, the clamp falls back to the last flag.
  SelectFlag(std::clamp(Save().missionsCompleted, 0, TotalMissions() - 1));
  // Sent after CrossFade has activated the island's flags, because ShowCurrentMissionKit passes
  // over an inactive flag.
  Observer::DispatchCustomEvents(
      {events::kHideTakeOffButton, events::kHideBackToHqButton, events::kShowCurrentMissionKit});

  mapCameraToZ = map_layout::kIslandZoom;
  worldScrollLayer->GetScrollView().SetValY(map_layout::kIslandY);
  worldScrollLayer->ScrollToPosition(map_layout::kIslandView, false);
  PlayClouds("MenuToMap4", 1);
  islandSkeleton->timeScale = 1;
  islandSkeleton->Play("entry");

  // The two steps below must follow CrossFade, which kills mapSeq and waterSeq and would cancel
  // them.
  WorldScrollLayerController& layer = *worldScrollLayer;
  After(layer.mapSeq, 0.05f, [&layer] { layer.GetMap().ClearAttachment("Atlantis"); });
  // The crossing ends only when the water has finished scaling. Whatever stops this sequence early
  // also keeps the lock from being released here.
  Sequence(layer.waterSeq).Then(ScaleTo(layer.GetBackgroundWater(), kCloseUpWater, 0.25f)).Call([this, &layer] {
    _islandTransition = false;
    layer.PlayWaterAnim(kCloseUpWater, 0.42f);
  });
}

void WorldMapController::IslandTransitionExit() {
  if (!CanCross() || !globals.isOnIsland) return;
  _islandTransition = true;
  globals.disableScroll = false;
  PlayMenuSound("worldWhoosh", 0.25f);
  CrossFade(false);
  // Index kMainIslandMissions - 1 is the last flag of the main island, the one nearest to the
  // crossing in mission order.
  SelectFlag(kMainIslandMissions - 1);
  if (!globals.isJoystickConnected) Observer::DispatchCustomEvent(events::kShowTakeOffButton);
  Observer::DispatchCustomEvents({events::kShowBackToHqButton, events::kHideCurrentMissionKit});

  mapCameraToZ = map_layout::kMapZoom;
  worldScrollLayer->GetScrollView().SetValY(map_layout::kMapY);
  worldScrollLayer->ScrollToPosition({}, false);
  islandSkeleton->Play("exit");

  WorldScrollLayerController& layer = *worldScrollLayer;
  // Puts back the attachment that entering cleared, so the map shows the island again from afar.
  layer.GetMap().SetAttachment("Atlantis", "New_island4");
  ScaleTo(layer.GetBackgroundWater(), 1, kQuickFade).Play(layer.waterSeq);
  After(*this, kSlowFade, [this] {
    globals.isOnIsland = false;
    // Again: the lock of a recent take-off may have run out meanwhile, and left it set for the island.
    globals.disableScroll = false;
    _islandTransition = false;
    // Freezes the faded island's animations. Entering sets the speed back to 1.
    islandSkeleton->timeScale = 0;
    worldScrollLayer->PlayWaterAnim();
  });
}

// Trades everything of one island for that of the other: what leaves goes quickly, and flags arrive slowly.
void WorldMapController::CrossFade(bool toIsland) {
  const float islandAlpha = toIsland ? 1 : 0;
  const float mapAlpha = 1 - islandAlpha;
  WorldScrollLayerController& layer = *worldScrollLayer;
  // A crossing may begin while fades of the previous one are still running. Left alive, they would
  // pull the same objects both ways.
  layer.mapSeq.Kill();
  layer.waterSeq.Kill();
  islandFade.Kill();

  Sequence(layer.mapSeq).Wait(toIsland ? 0.1f : 0).Then(FadeTo(&layer.GetMap(), mapAlpha, kQuickFade).Ease(kLinear));
  FadeTo(islandSkeleton, islandAlpha, toIsland ? kQuickFade : 0.05f).Ease(kLinear).Play(islandFade);
  mapTrail->FadeBigIslandTrail(mapAlpha, kQuickFade);
  mapTrail->FadeSmallIslandTrail(islandAlpha, toIsland ? kSlowFade : kQuickFade);
  for (MissionButtonController* flag : buttonArray) {
    const bool arrives = flag->IsOnSecondIsland() == toIsland;
    // Activated before its fade, since flags of the second island start out inactive.
    if (arrives) flag->SetActive(true);
    // Arriving flags take 0.5 s to reach full alpha and leaving ones 0.15 s to reach zero. The
    // last argument is true only for flags of the second island on the way out.
    flag->FadeMissionButton(arrives ? 1 : 0, arrives ? kSlowFade : kQuickFade, !arrives && flag->IsOnSecondIsland());
  }
  for (Object* cloud : cornerClouds) {
    ScaleTo(cloud, toIsland ? 1.5f : 1, toIsland ? kSlowFade : kQuickFade).Ease(kLinear).Play(islandFade);
  }
  // The button's action is LeaveIsland, so it is shown only on the second island.
  mobileMenu->MapButton->SetActive(toIsland);
}

void WorldMapController::LeaveIsland() {
  IslandTransitionExit();
  // The exit has just selected the last flag of the main island, so FocusButton scrolls there.
  // While a flag of the second island is selected it would do nothing.
  FocusButton(true);
  globals.hudMenuEnabledController = false;
  globals.mapMenuEnabledController = true;
}

}  // namespace ww
