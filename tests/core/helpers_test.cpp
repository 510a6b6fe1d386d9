/*
 * Checks small shared helpers by number: angle arithmetic, time scaling, blinking, layout fitting
 * and picture animation. The angle functions are called directly, while the rest run on objects in
 * a bare test world whose clock the test advances itself. Most expectations are exact results
 * worked out from the inputs.
 */
#include <gtest/gtest.h>

#include "core/extention_methods.h"
#include "core/globals.h"
#include "core/layout_fitters.h"
#include "core/small_behaviours.h"
#include "core/time_manager.h"
#include "support/test_world.h"

namespace ww {
namespace {

TEST(Angles, TurnTheShortWayAndStopAtTheTarget) {
  // Each row holds current, target, step and expected. From 350 to 10 the short way leads up
  // through 360, so a step of 5 gives 355, while a step of 30 exceeds the 20 that are left and
  // lands on 10. From 2 to 350 it leads down: 2 - 5 = -3, given as 357.
  const float cases[][4] = {{370, 370, 5, 370}, {350, 10, 5, 355}, {350, 10, 30, 10},
                            {0, 180, 5, 5},     {180, 0, 5, 175},  {2, 350, 5, 357}};
  for (const auto& [current, target, step, expected] : cases) {
    EXPECT_FLOAT_EQ(Globals::MoveAngleTowards(current, target, step), expected) << current << " to " << target;
  }
  // The result is not wrapped into one turn: straight up gives 270, but straight down gives 450
  // rather than 90.
  EXPECT_FLOAT_EQ(Globals::CalcAngle({}, {0, 1}), 270);
  EXPECT_FLOAT_EQ(Globals::CalcAngle({}, {0, -1}), 450);
  // Differences are brought into half a turn either way: 190 - 360 = -170, while -180 keeps its
  // sign.
  EXPECT_EQ(Globals::getAngleDifference(190, 0), -170);
  EXPECT_EQ(Globals::getAngleDifference(-180, 0), -180);
}

TEST(Angles, ANodeTurnsTowardsAPointAtItsSpeed) {
  TestWorld world;
  Object& node = NewObject("Gun");
  // At 600 degrees a second one frame of 1/60 s turns 10 degrees, from 0 down to 350. The 80 that
  // remain take 8 frames, and the other 12 calls below must not overshoot 270.
  Globals::rotateNodeToPointLerp(600, node, {0, -1});
  EXPECT_NEAR(node.Rotation(), 350, 0.01f);
  for (int frame = 0; frame < 20; ++frame) Globals::rotateNodeToPointLerp(600, node, {0, -1});
  EXPECT_NEAR(node.Rotation(), 270, 0.01f);
}

TEST(TimeManager, SlowMotionStretchesItsOwnDelay) {
  TestWorld world;
  TimeManager& time = NewObject("Time").Add<TimeManager>();
  // The delay of 0.3 s runs in slowed time, so at a scale of 0.1 it lasts about 3 s: still slow
  // after 2.8 s, over after 3.2 s.
  time.SetResetWithDelay(0.05f, 0.1f, 0.3f);
  world.Wait(2.8f);
  EXPECT_FLOAT_EQ(TimeScale(), 0.1f);
  world.Wait(0.4f);
  EXPECT_EQ(TimeScale(), 1);

  time.SetTimescale(1.5f);
  EXPECT_EQ(TimeScale(), 1);
  time.SetTimescaleWithDelay(1.5f, 0);
  world.Step(2);
  EXPECT_EQ(TimeScale(), 1.5f);
}

TEST(ExtentionMethods, WorldSettersIgnoreNanAndABlinkEndsShown) {
  TestWorld world;
  Object& object = NewObject("Thing");
  object.SetPosition({1, 2, 3});
  SetWorldPositionX(object, std::nanf(""));
  SetWorldPositionY(object, 5);
  EXPECT_EQ(object.Position(), Vec3(1, 5, 3));

  DoBlink(object, 1, 3);
  world.Wait(2.25f);
  EXPECT_FALSE(object.IsActive());
  world.Wait(1);
  EXPECT_TRUE(object.IsActive());
}

TEST(RectScaler, ScreensFitAndBackgroundsCover) {
  TestWorld world;
  Object& canvas = NewObject("Canvas");
  RectScaler& scaler = canvas.Add<RectScaler>(canvas);
  scaler.resizeBG = true;
  Object& target = NewObject("Target");

  // Two rows follow width / 1350: 1620 gives 1.2 and 1674 gives 1.24. For 1701 that would be 1.26,
  // but there the background is expected at 1.3 and moved 18 sideways.
  const float cases[][3] = {{1620, 1.2f, 0}, {1701, 1.3f, 18}, {1674, 1.24f, 0}};
  for (const auto& [width, scale, x] : cases) {
    canvas.SetSizeDelta({width, 900});
    scaler.SetBgSize(target);
    EXPECT_NEAR(target.Scale().x, scale, 1e-4f) << width;
    EXPECT_NEAR(target.LocalPosition().x, x, 0.01f) << width;
  }
  // The canvas still has the size of the last row, 1674 by 900.
  scaler.SetScreenSize(target);
  EXPECT_FLOAT_EQ(target.Scale().x, 1.5f);
}

TEST(ContentSizeFitter, GrowsWithItsContentExceptWhereLocked) {
  TestWorld world;
  Object& content = NewObject("Content");
  content.SetSizeDelta({30, 40});
  ContentSizeFitter& fitter = NewObject("Frame").Add<ContentSizeFitter>();
  fitter.object.SetSizeDelta({7, 7});
  // The same content counts twice: 40 + 40 and the offset of 5 make a height of 85, while the
  // locked width stays 7.
  fitter.miscContent = {&content, &content};
  fitter.offset = {5, 5};
  fitter.lockX = true;
  world.Step();
  EXPECT_EQ(fitter.object.Size(), (Vec2{7, 85}));
}

TEST(SmallBehaviours, AFlipBookWrapsAndASecondFrameCounterLeaves) {
  TestWorld world;
  Sprite& sprite = NewObject("Book").Add<Sprite>();
  sprite.object.Add<MaterialSpriteAnimation>(sprite, std::vector<Picture>{"transitions/iris", "transitions/ring"},
                                             0.5f);
  const Handle<FrameCounter> first = &FrameCounter::Create();
  const Handle<FrameCounter> second = &FrameCounter::Create();

  // Each picture lasts 0.5 s, so 0.75 s falls on the second one and 1.25 s on the first again.
  world.Wait(0.75f);
  EXPECT_EQ(sprite.picture.Name(), "transitions/ring");
  world.Wait(0.5f);
  EXPECT_EQ(sprite.picture.Name(), "transitions/iris");
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
}

}  // namespace
}  // namespace ww
