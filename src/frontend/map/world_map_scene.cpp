/*
 * Puts the map scene together in three steps, the world, the interface and the navigation graph,
 * and keeps the pieces in the controller's fields. The steps build on each other: the camera comes
 * before the scroll layer that takes it, and the menu before LinkNodes, which hangs nodes on its
 * buttons. Those nodes and the ones on four headquarters buildings form one graph, whose selection
 * starts at takeOff.
 */
#include "frontend/map/hq_menu_controller.h"
#include "frontend/map/map_layout.h"
#include "frontend/map/map_menu_mobile_controller.h"
#include "frontend/map/map_trail_controller.h"
#include "frontend/map/side_menu_map_mobile_controller.h"
#include "frontend/map/world_map_controller.h"
#include "frontend/map/world_map_nav_controller.h"
#include "frontend/map/world_scroll_layer_controller.h"
#include "mission_ui/widgets/custom_button.h"

namespace ww {
namespace {

constexpr Color kSea = Color::Hex(0x1668b4);
/// The map starts after the headquarters, the sea and the buttons, whose state it overrules and whose events it raises.
constexpr int kAfterTheRest = 1;

}  // namespace

WorldMapController& WorldMapController::Create() {
  Assembly assembly;
  auto& map = NewObject("WorldMap").Add<WorldMapController>();
  map.executionOrder = kAfterTheRest;
  map.BuildWorld();
  map.BuildInterface();
  map.LinkNodes(HQMenuController::Create());
  return map;
}

void WorldMapController::BuildWorld() {
  mapCamera = &NewObject("Camera").Add<Camera>();
  mapCamera->orthographic = true;
  mapCamera->orthographicSize = mapCameraToZ = map_layout::kMapZoom;
  mapCamera->leastAspect = map_layout::kLeastAspect;
  mapCamera->background = kSea;
  mapCamera->SetPosition({map_layout::kHeadquarters, map_layout::kCameraZ});

  worldScrollLayer = &WorldScrollLayerController::Create(*mapCamera);
  mapTrail = &MapTrailController::Create();
  islandSkeleton = &NewObject("Atlantis").Add<Skeleton>("atlantis");
  islandSkeleton->sortingOrder = map_layout::kIsland;

  pointerObject = &object.AddChild<Skeleton>("Pointer", "map_pointer", "idle");
  pointerObject->sortingOrder = map_layout::kPointer;
  // Scale 0 hides the pointer until something scales it up.
  pointerObject->object.SetScale(0);

  kitCurrentMission = &NewObject("Marker", mapTrail);
  kitCurrentMission->SetActive(false);
  auto& marker = kitCurrentMission->AddChild<Sprite>("Pip", "map_marks/marker");
  marker.sortingOrder = map_layout::kMarker;
  // Bobs between its starting height and -0.16, half a second each way.
  MoveLocalYTo(marker, -0.16f, 0.5f).Ease(kInOutSine).Play().Yoyo();
}

void WorldMapController::BuildInterface() {
  Canvas& canvas = Canvas::Create("MapInterface");
  const Vec2 corners[] = {anchor::kTopLeft, anchor::kTopRight, anchor::kBottomLeft, anchor::kBottomRight};
  // The clouds land in cornerClouds in the order of corners, so a reordering there changes which
  // index means which corner.
  for (size_t index = 0; Vec2 corner : corners) {
    // One picture serves all four corners. An anchor of (0, 1) gives a mirror of (1, 1) and leaves
    // it as drawn; (1, 0) gives (-1, -1), which flips it both ways and turns the offset into (4,
    // -4).
    const Vec2 mirror{1 - 2 * corner.x, 2 * corner.y - 1};
    Box("CornerCloud")
        .In(canvas)
        .At(corner, {})
        .As(cornerClouds.at(index++))
        .Children({
            Box("Cloud").Image("map_clouds/corner").Pivot(anchor::kTopLeft).At(mirror * Vec2{-4, 4}).Scale(mirror),
        });
  }
  mobileMenu = &MapMenuMobileController::Create(canvas);
  sideMenuMobileObj = &SideMenuMapMobileController::Create(canvas);
  Box("CloudCover").In(canvas).Rig("map_cloud_cover").As(cloudTransition);
}

void WorldMapController::LinkNodes(const HQMenuController& headquarters) {
  // The node goes on the button's own object, where SetSelected and Press look for the button.
  const auto node = [](Component& button) { return &button.object.Add<WorldMapNavController>(); };
  auto* home = node(*mobileMenu->homeButton);
  auto* settings = node(*mobileMenu->settingsButton);
  auto* takeOff = node(*mobileMenu->focusMissionButton);
  auto* shop = node(headquarters.Hotspot(Building::kShop));
  auto* sidekicks = node(headquarters.Hotspot(Building::kSidekicks));
  auto* leaderboard = node(headquarters.Hotspot(Building::kLeaderboard));
  auto* survival = node(headquarters.Hotspot(Building::kSurvival));

  using Node = WorldMapNavController*;
  const auto link = [takeOff](Node from, Node top, Node bottom, Node left, Node right) {
    from->objectTop = top;
    from->objectBottom = bottom;
    from->objectLeft = left;
    from->objectRight = right;
    from->objectDefault = takeOff;
  };
  // Links run one way and need not be mutual: survival leads both down and right to takeOff, while
  // takeOff leads up to survival and left to shop.
  link(home, nullptr, sidekicks, nullptr, settings);
  link(settings, nullptr, survival, home, nullptr);
  link(sidekicks, home, shop, shop, leaderboard);
  link(leaderboard, settings, survival, sidekicks, survival);
  link(shop, sidekicks, takeOff, nullptr, survival);
  link(survival, leaderboard, takeOff, shop, takeOff);
  link(takeOff, survival, nullptr, shop, nullptr);
  buttonSelected = takeOff;
  homeButton = home;
}

}  // namespace ww
