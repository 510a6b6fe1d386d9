/*
 * Runs the game without a window and checks what its scenery puts on the screen. A test sets up a
 * SceneryGame or TestGame, then pins the plane, changes globals, calls the scenery directly or
 * dispatches an observer event. It steps the world so that this takes effect, and reads back
 * captured pixels, graphics, object names or water heights. State lives in the running world and
 * in globals, so the order of changes, steps and checks matters within a test.
 */
#include <map>

#include <gtest/gtest.h>

#include "core/events.h"
#include "core/observer.h"
#include "engine/platform/screenshot.h"
#include "player/player_controller.h"
#include "scenery_fixture.h"
#include "stage/camera_movement.h"
#include "stage/scenery/prop_object.h"
#include "stage/water.h"

namespace ww {
namespace {

constexpr int kWaterfall = static_cast<int>(BackgroundType::Waterfall);

/// Whether any pixel changes with the colour behind the scenery.
bool HasGap() {
  // Channel values that differ by less than 8 count as equal. Opaque art gives the same value over
  // black and white, while a half-transparent pixel differs by about 127 and counts as a gap.
  constexpr int kRoundingNoise = 8;
  DrawOffscreen(World::Current());  // Art is fitted to its size on screen when it is first drawn.
  Camera::Main()->background = kBlack;
  const Bitmap overBlack = CaptureFrame(World::Current());
  Camera::Main()->background = kWhite;
  // No step lies between the two captures, so the colour behind is what differs between them. The
  // camera keeps the white background afterwards.
  return !std::ranges::equal(overBlack.bytes, CaptureFrame(World::Current()).bytes,
                             [](int a, int b) { return std::abs(a - b) < kRoundingNoise; });
}

class EveryBackground : public testing::TestWithParam<int> {};
// The end of testing::Range is exclusive, so the + 1 brings in the last background.
INSTANTIATE_TEST_SUITE_P(Scenery, EveryBackground, testing::Range(1, kBackgroundCount + 1));

TEST_P(EveryBackground, FillsAnyViewWithoutGapsOrMuchOverdraw) {
  SceneryGame game(GetParam(), {210, 90});
  for (const float zoom : {-200_pt, 400_pt, 1200_pt}) {
    for (const float height : {Globals::LOWERBOUNDARY + 0.5f, globals.UPPERBOUNDARY}) {
      SCOPED_TRACE(Format("zoom {}, height {}", zoom, height));
      globals.zoomValueWhileGame = zoom;
      // The plane is still where the last pin held it, so each of the six pairs of zoom and height
      // moves 20 further left and shows another stretch of scenery.
      game.PinPlane({Plane().Position().x - 20, height});
      game.Wait(3);
      for (const Vec2 size : {Vec2{120, 90}, Vec2{210, 90}}) {
        // The sizes are 4:3 and 7:3. The step after the change lets the scene follow the new shape
        // before it is captured.
        World::Current().Resize(size);
        game.Step();
        EXPECT_FALSE(HasGap());
        EXPECT_LT(game.Coverage(), zoom < 0 ? 6 : 4.5f);  // Only the difficulty screen comes so close.
      }
    }
  }
  globals.zoomValueWhileGame = 950_pt;
  game.Wait(3);
  Camera::Main()->fieldOfView = 78;
  game.Step();
  EXPECT_FALSE(HasGap()) << "with the widest lens of a boss fight";
  EXPECT_EQ(game.Misses(), std::vector<std::string>{});
}

TEST(Scenery, PropsKeepComingInALongFlightAndNeverChangeInSight) {
  for (const int background : {1, kWaterfall}) {
    SceneryGame game(background, {2100, 900});
    const std::vector<Graphic*> graphics = game.Graphics();
    // An order taken from the depth is the depth times -1000, so -1000 or lower means a depth of
    // at least 1. The waterfall's cliff is picked by name.
    const auto isProp = [](const Graphic* graphic) {
      return graphic->sortingOrder <= -1000 || graphic->object.name == "waterfall/cliff";
    };
    std::map<const Graphic*, std::pair<float, float>> before;
    std::map<const Graphic*, bool> wasSeen;
    int fewestSeen = 1000;
    for (int step = 0; step < 300 * kStepsPerSecond; ++step) {
      // The plane goes left by 0.15 a step for 300 seconds, which makes props run out unless they
      // are placed anew.
      game.PinPlane({step * -0.15f, 3});
      game.Step();
      int seen = 0;
      for (const Graphic* prop : graphics) {
        if (!isProp(prop)) continue;
        const std::pair pose{prop->Position().x, prop->object.Scale().x};
        const bool isSeen = prop->IsInView();
        // A prop seen in the last step must keep its place and width, even in the step in which it
        // leaves the view. One that is seen now but was not before must not have moved either, so
        // a move has to end out of sight. At step 0 there is no earlier pose to compare with.
        if (wasSeen[prop] || (step > 0 && isSeen && pose.first != before[prop].first)) {
          ASSERT_EQ(pose, before[prop]) << prop->object.name << " at step " << step;
        }
        before[prop] = pose;
        wasSeen[prop] = isSeen;
        seen += isSeen;
      }
      fewestSeen = std::min(fewestSeen, seen);
    }
    // The emptiest single step decides, not the average.
    EXPECT_GE(fewestSeen, background == kWaterfall ? 1 : 12);
  }
}

TEST(Scenery, FaultyDataFallsBack) {
  // This number is one past the last background.
  SceneryGame game(kBackgroundCount + 1);
  EXPECT_EQ(game.Scenery().bgType, BackgroundType::Day);

  const size_t graphics = game.Graphics().size();
  BackgroundCollectionRevamped withoutPictures;
  // The layer asks for five props but has no picture to make them from, so the number of graphics
  // must stay the same.
  withoutPictures.propLayers[0].numberOfProps = 5;
  game.Scenery().SpawnBg(withoutPictures);
  EXPECT_EQ(game.Graphics().size(), graphics);
}

TEST(Scenery, AnElementWorksOnTheViewsItHasAndIsDrawnByItsDepth) {
  TestGame game({.mission = 4, .quiet = true});
  PropObject& bare = NewObject("Bare").Add<PropObject>();
  EXPECT_FALSE(bare.IsInView());
  EXPECT_EQ(bare.GetObjectWidth(), 0);
  // Each call appends the name of the layer, so the repeated call shows up as a second suffix.
  bare.SetSortingLayer(SortingLayer::kPropLayer2);
  bare.SetSortingLayer(SortingLayer::kPropLayer2);
  EXPECT_EQ(bare.object.name, "BarePropLayer2PropLayer2");

  PropObject& fern = PropObject::CreateAnimated(nullptr, "fern");
  fern.SetColor(kRed);
  fern.SetSpriteMaterial(Blend::kAdd);
  // The red given above must not reach the colour of the skeleton.
  EXPECT_EQ(fern.skeletonAnimation->color, kWhite);
  // The order is cut towards zero, not rounded: 12.3456 gives -12345, where rounding would give
  // -12346. Depths 10.0001 and 10.0009 share one order, and a negative depth gives a positive one.
  for (auto [depth, order] : {std::pair{12.3456f, -12345}, {10.0001f, -10000}, {10.0009f, -10000}, {-1.5f, 1500}}) {
    fern.SetPosition({0, 0, depth});
    fern.SetSortingLayer(SortingLayer::kPropLayer1);
    EXPECT_EQ(fern.skeletonAnimation->sortingLayer, SortingLayer::kPropLayer1);
    EXPECT_EQ(fern.skeletonAnimation->sortingOrder, order) << "at depth " << depth;
  }
}

TEST(Scenery, EmbersDoNotPileUpAndNothingShowsOnceSwitchedOff) {
  SceneryGame game(static_cast<int>(BackgroundType::Volcano));
  game.Wait(10.5f);
  // The count is taken after 10.5 seconds, with embers already in the air. For it to be the same
  // 30 seconds later, they must go, or be reused, as fast as they come.
  const size_t graphics = game.Graphics().size();
  game.Wait(30);
  EXPECT_EQ(game.Graphics().size(), graphics);
  game.Scenery().DisableBackground();
  EXPECT_EQ(game.Coverage(), 0);
}

TEST(Scenery, TheRainEventBringsOneCurtainWhichIsStillThereNextTime) {
  const auto curtains = [] {
    return std::ranges::count(Camera::Main()->object.Children(), "Rain", [](const auto& child) { return child->name; });
  };
  TestGame game({.mission = 32, .quiet = true});
  EXPECT_EQ(curtains(), 0);
  // The second event must find the first curtain and not add another.
  for (int time = 0; time < 2; ++time) {
    Observer::DispatchCustomEvent(events::kStartBackgroundRain);
    game.Wait(1);
    EXPECT_EQ(curtains(), 1);
  }
  // No event is sent after this load, yet one curtain must be there.
  game.EnterMission(32);
  EXPECT_EQ(curtains(), 1);
}

TEST(Scenery, TheStarWhitesOutTheFirstFlightOnlyOnceItHasCharged) {
  TestGame game({.mission = 0, .quiet = true});
  int whiteOuts = 0;
  Observer::RegisterCustomEvent(SceneOwner(), events::kWhiteScreen, [&] { ++whiteOuts; });
  Observer::DispatchCustomEvent(events::kTutorialComplete);
  game.Wait(20);
  Observer::DispatchCustomEvent(events::kDeathControlsInit);
  // The controls event alone must not whiten the screen in 2.5 seconds. The star's focus event
  // must then do so exactly once within 3.
  game.Wait(2.5f);
  EXPECT_EQ(whiteOuts, 0);
  Observer::DispatchCustomEvent(events::kKatStarFocus);
  game.Wait(3);
  EXPECT_EQ(whiteOuts, 1);
  EXPECT_EQ(game.Misses(), std::vector<std::string>{});
}

TEST(Water, AHitDipsTheSurfaceSpreadsAndCalms) {
  SceneryGame game(1);
  Water& water = *game.Scenery().water;
  water.HitWater({3, 0}, 0.12f);
  game.Step(3);
  EXPECT_LT(water.DisplacementAt(3), -0.2f);
  // After three steps the dip is still local: 1.5 units away the surface has hardly moved.
  EXPECT_NEAR(water.DisplacementAt(4.5f), 0, 0.02f);

  float highestWave = 0;
  // The height is sampled before each step, and its absolute value counts, so a crest or a trough
  // can prove that the wave arrived.
  for (int step = 0; step < 40; ++step, game.Step())
    highestWave = std::max(highestWave, std::abs(water.DisplacementAt(4.5f)));
  EXPECT_GT(highestWave, 0.05f);
  game.Wait(4);
  EXPECT_NEAR(water.DisplacementAt(3), 0, 0.005f);
}

TEST(Water, AGroundLevelHasNoneAndTheNextSeaIsWhole) {
  TestGame game({.mission = 33, .start = false});
  EXPECT_TRUE(globals.GROUND_ENABLED);
  EXPECT_FALSE(Director().backgroundControllerRevamped->water->IsActive());

  game.EnterMission(4);
  // The director and its water are looked up again after the mission has loaded, since they belong
  // to the scene. The hit must move the surface although the level before had its water switched
  // off.
  Director().HitWater(Director().backgroundControllerRevamped->water->Position(), 0.1f);
  game.Step(2);
  const Water& water = *Director().backgroundControllerRevamped->water;
  EXPECT_LT(water.DisplacementAt(water.Position().x), -0.05f);
}

}  // namespace
}  // namespace ww
