/*
 * Builds the sea and the island, starts their animations and checks the scroll position from frame
 * to frame. When the view crosses the border, SwitchView announces it and moves the input flags at
 * once, then changes the view flags after a short delay. Update compares against a view flag, so
 * the pending viewSwitch has to hold back a second switch in between. Scroll requests go straight
 * on to the scroller.
 */
#include "frontend/map/world_scroll_layer_controller.h"

#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "core/events.h"
#include "core/globals.h"
#include "core/observer.h"
#include "frontend/map/swipe_scroller_world_space.h"

namespace ww {
namespace {

constexpr std::string_view kAmbience[] = {"mapBgAnim", "boat", "Smoke", "clouds", "snow_Man", "volcano_glow"};
// The ambience takes tracks 0 to 5, one for each name, so this must stay a track of its own; a
// longer list needs a higher number here.
constexpr int kIslandTrack = 6;
constexpr float kSwellSeconds = 10;
constexpr float kSwitchDelay = 0.25f;
constexpr Vec2 kWavePatch{4, 3};

// The sea scales about the second island. Its patches reach past whatever the camera can see.
Object& CreateWater(Object& parent) {
  Object& water = NewObject("Water", parent);
  water.SetPosition(map_layout::kIslandView);
  for (int row = -2; row <= 3; ++row) {
    for (int column = -6; column <= 5; ++column) {
      auto& patch = water.AddChild<Skeleton>("Waves", "map_waves", "idle");
      // Odd rows, negative ones too, shift by 0.45 of a patch, or 1.8 units.
      const float stagger = row % 2 == 0 ? 0 : 0.45f;
      patch.object.SetLocalPosition(kWavePatch * Vec2{static_cast<float>(column) + stagger, static_cast<float>(row)});
      // The remainder keeps the sign of its operand, so it runs from -3 to 3 and the speed from
      // 0.79 to 1.21. Patches side by side differ in speed.
      patch.timeScale = 1 + 0.07f * static_cast<float>((row * 5 + column * 3) % 4);
      patch.sortingOrder = map_layout::kWaves;
    }
  }
  return water;
}

}  // namespace

WorldScrollLayerController& WorldScrollLayerController::Create(Camera& camera) {
  Assembly assembly;
  auto& layer = NewObject("WorldScrollLayer").Add<WorldScrollLayerController>();
  layer.water = &CreateWater(layer.object);
  layer.map = &layer.object.AddChild<Skeleton>("CatnipCay", "world_map");
  layer.map->sortingOrder = map_layout::kLand;
  layer.scrollView = &layer.object.Add<SwipeScrollerWorldSpace>(camera);
  return layer;
}

void WorldScrollLayerController::Start() {
  for (int track = 0; std::string_view animation : kAmbience) map->Play(animation, kLoop, {.track = track++});
  PlayWaterAnim();
  ShowSecondIsland();
  scrollView->SetTouchEnabled(false);
}

void WorldScrollLayerController::ShowSecondIsland() {
  const PlayOptions options{.track = kIslandTrack};
  // Once the reveal has been shown, the island just loops.
  if (Saved().GetInt(keys::kNewIslandAnimationPlayed) == 1) return map->Play("island", kLoop, options);
  if (Save().missionsCompleted < map_layout::kMainIslandMissions) return map->ClearAttachment("Atlantis");

  // The reveal runs on into the loop. The flag that stops a repeat is stored two seconds in.
  map->Play("island3", kOnce, options);
  map->Queue("island2", kOnce, options);
  map->Queue("island", kLoop, options);
  After(*this, 2, [] {
    Saved().SetInt(keys::kNewIslandAnimationPlayed, 1);
    Saved().SetInt(keys::kIsIslandUnlocked, 1);
  });
}

void WorldScrollLayerController::Update() {
  scrollView->SetTouchEnabled(!globals.disableScroll);
  const bool seesHeadquarters = scrollView->GetContentPos().x <= map_layout::kBorderX;
  // Without the IsPlaying test SwitchView would run again on each frame of the delay, since
  // onMainHQ keeps its old value until the end.
  if (!globals.isOnIsland && seesHeadquarters != globals.onMainHQ && !viewSwitch.IsPlaying())
    SwitchView(seesHeadquarters);
}

void WorldScrollLayerController::SwitchView(bool toHeadquarters) {
  Observer::DispatchCustomEvent(toHeadquarters ? events::kHideBackToHqButton : events::kShowBackToHqButton);
  if (toHeadquarters) Observer::DispatchCustomEvent(events::kShowTakeOffButton);
  scrollView->SetValY(toHeadquarters ? map_layout::kHeadquartersY : map_layout::kMapY);
  // Keys and pads follow the view, even when it was dragged there.
  globals.onHQController = toHeadquarters;
  globals.onMapController = !toHeadquarters;
  viewSwitch = After(*this, kSwitchDelay, [toHeadquarters] {
    Observer::DispatchCustomEvent(toHeadquarters ? events::kOnEnableHq : events::kOnDisableHq);
    globals.onMainHQ = toHeadquarters;
    globals.onMap = !toHeadquarters;
  });
}

void WorldScrollLayerController::ScrollToPosition(Vec2 position, bool attuned) const {
  if (attuned) {
    scrollView->ScrollToTarget(position);
  } else {
    scrollView->JumpToTarget(position);
  }
}

void WorldScrollLayerController::SlideToPos(Vec2 position) const { scrollView->SlideToTarget(position); }

void WorldScrollLayerController::PlayWaterAnim(float restScale, float fullScale) {
  // One swell takes 20 seconds. The old one is stopped first, or two would scale the same water.
  waterSeq.Kill();
  Sequence(waterSeq)
      .Then(ScaleTo(water, fullScale, kSwellSeconds).Ease(kInOutSine))
      .Then(ScaleTo(water, restScale, kSwellSeconds).Ease(kInOutSine))
      .Loop();
}

}  // namespace ww
