/*
 * Draws small scenes into bitmaps and checks pixels, extents and drawing statistics. The Drawing
 * fixture supplies a grey background, a camera ten units in front of the origin and a canvas; a
 * test adds squares, text or effects, captures a frame, changes something and captures again.
 * Shows() compares one pixel with a tolerance, while Extent() finds where a pure colour lies,
 * which is then held against what the camera or the layout predicts.
 */
#include <gtest/gtest.h>

#include "engine/platform/screenshot.h"
#include "support/test_world.h"

namespace ww {
namespace {

// The middle of a frame of 1280 by 720 pixels, counted from the bottom left.
constexpr Vec2 kMiddle{640, 360};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f};

testing::AssertionResult Shows(const Bitmap& frame, Vec2 pixel, Color wanted) {
  const Color seen = frame.ColorAt(pixel);
  // Each channel may be off by almost 0.02, about five steps of 255, which leaves room for
  // rounding. Alpha is not compared.
  if (std::max({std::abs(seen.r - wanted.r), std::abs(seen.g - wanted.g), std::abs(seen.b - wanted.b)}) < 0.02f) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << Format("{}, {} shows {} {} {}", pixel.x, pixel.y, seen.r, seen.g, seen.b);
}

/// The box round all pixels of that colour.
Rect Extent(const Bitmap& frame, Color color) {
  std::vector<Vec2> points;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const Vec2 point{static_cast<float>(x), static_cast<float>(y)};
      // There is no tolerance here, so edge pixels mixed with their surroundings stay out of the
      // box. A colour that appears nowhere gives an empty one.
      if (frame.ColorAt(point) == color) points.push_back(point);
    }
  }
  return Rect::Enclosing(points);
}

class Drawing : public testing::Test, public TestWorld {
 protected:
  Drawing() {
    camera.SetPosition({0, 0, -10});
    // Against a middle grey, both darkening and brightening can be seen.
    camera.background = kGrey;
  }

  static Sprite& AddSquare(Color color, float side = 2, Vec3 position = {}) {
    Sprite& square = NewObject("Square").Add<Sprite>(Picture::Solid());
    square.color = color;
    square.object.SetScale(side);
    square.SetPosition(position);
    return square;
  }

  Bitmap Frame() { return CaptureFrame(world); }

  Camera& camera = NewObject("Camera").Add<Camera>();
  Canvas& canvas = Canvas::Create("Canvas");
};

TEST_F(Drawing, SortsByLayerThenOrderThenDepthAndPutsTheInterfaceOnTop) {
  // The two squares share a layer and an order, so at first depth alone decides, and the one at z
  // 0 is nearer to the camera than the one at z 5.
  Sprite& near = AddSquare(kRed);
  Sprite& far = AddSquare(kGreen, 2, {0, 0, 5});
  EXPECT_TRUE(Shows(Frame(), kMiddle, kRed));
  far.sortingOrder = 1;
  EXPECT_TRUE(Shows(Frame(), kMiddle, kGreen));
  // The layer counts before the order: even -45000 in this layer beats the order of 1 in the other
  // square's.
  near.SetSorting(SortingLayer::kPlayer, -45000);
  EXPECT_TRUE(Shows(Frame(), kMiddle, kRed));

  near.object.layer = ObjectLayer::kBackgroundLayer;
  camera.SetLayerShown(ObjectLayer::kBackgroundLayer, false);
  EXPECT_TRUE(Shows(Frame(), kMiddle, kGreen));
  EXPECT_FALSE(near.IsInView());
  EXPECT_TRUE(far.IsInView());

  Box("Cover").In(canvas).Stretch().Fill(kBlue);
  EXPECT_TRUE(Shows(Frame(), kMiddle, kBlue));
}

TEST_F(Drawing, PaintsInEveryMode) {
  // The colours follow from the grey of 0.5 behind the square. Half of red gives 0.5 + 0.25 = 0.75
  // and 0.25; adding 0.25 gives 0.75; screening gives 1 - 0.5 * 0.5 = 0.75. Red turned wholly grey
  // keeps its brightness of 0.3, and channels above 1 are cut to 1.
  const struct {
    Paint paint;
    Color seen;
  } cases[] = {
      {{kRed.WithAlpha(0.5f)}, {0.75f, 0.25f, 0.25f}},
      {{{0.25f, 0, 0}, Blend::kAdd}, {0.75f, 0.5f, 0.5f}},
      {{kGrey, Blend::kScreen}, {0.75f, 0.75f, 0.75f}},
      {{kRed, Blend::kNormal, 1}, {0.3f, 0.3f, 0.3f}},
      {{{125, 249, 0, 300}}, {1, 1, 0}},
      {{kRed, Blend::kOpaque}, {1, 0, 0}},
      // Faded, an opaque picture is blended like any other.
      {{kRed.WithAlpha(0.5f), Blend::kOpaque}, {0.75f, 0.25f, 0.25f}},
  };
  Sprite& square = AddSquare(kWhite);
  for (const auto& [paint, seen] : cases) {
    square.color = paint.color;
    square.blend = paint.blend;
    square.greyscale = paint.greyscale;
    EXPECT_TRUE(Shows(Frame(), kMiddle, seen));
  }
}

TEST_F(Drawing, PutsThingsWhereTheCameraSaysTheyAre) {
  // The place is off the camera's axis and not at depth zero, so a mistake in either projection
  // moves the pixel.
  const Vec3 place{3, -2, 4};
  AddSquare(kRed, 0.2f, place);
  camera.SetPosition({1, 1, -10});
  for (const bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    const Vec2 pixel = camera.WorldToScreen(place);
    EXPECT_LT(Distance(Extent(Frame(), kRed).Centre(), pixel), 1.5f);
    // In perspective a pixel stands for a whole ray, so the depth is needed to get one point back.
    EXPECT_LT(Distance(camera.ScreenToWorld(pixel, place.z), place), 0.001f);
  }
}

TEST_F(Drawing, AnOrthographicCameraWithALeastAspectSeesMoreHeightOnANarrowerScreen) {
  camera.SetPosition({0, 0, -10});
  camera.orthographic = true;
  camera.orthographicSize = 2;
  // At an aspect of 16/9 the view reaches 2 * 1.78 = 3.56 to each side, so x 4.5 is out of sight.
  // A least aspect of 2.5 widens it to 5, and the height grows from 4 to 10 / 1.78 = 5.625.
  const Vec3 beside{4.5f, 1, 0};
  AddSquare(kRed, 0.2f, beside);
  const float aspect = camera.Aspect();
  EXPECT_TRUE(Extent(Frame(), kRed).IsEmpty());

  // A least aspect that the screen already meets, even exactly, changes nothing.
  for (const float leastAspect : {1.0f, aspect}) {
    camera.leastAspect = leastAspect;
    EXPECT_EQ(camera.ViewAt().Size(), (Vec2{2 * aspect * 2, 4}));
  }
  camera.leastAspect = 2.5f;
  EXPECT_NEAR(camera.ViewAt().Size().x, 10, 0.001f);
  EXPECT_NEAR(camera.ViewAt().Size().y, 10 / aspect, 0.001f);
  const Vec2 pixel = camera.WorldToScreen(beside);
  EXPECT_LT(Distance(Extent(Frame(), kRed).Centre(), pixel), 1.5f);
  EXPECT_LT(Distance(camera.ScreenToWorld(pixel), beside), 0.001f);
}

TEST_F(Drawing, AFloorThatPassesUnderTheCameraRunsFromTheBottomToItsHorizon) {
  // Laid flat, the square runs from z -30 to 30 while the camera stands at z -10, so part of it
  // lies behind the camera. That part must be cut off, not projected, for the floor to start at
  // the bottom row and end at z 30.
  AddSquare(kRed, 60, {0, -2, 0}).object.SetTilt({90, 0});
  const Rect floor = Extent(Frame(), kRed);
  EXPECT_EQ(floor.min.y, 0);
  EXPECT_NEAR(floor.max.y, camera.WorldToScreen({0, -2, 30}).y, 1.5f);
}

TEST_F(Drawing, FillsGrowFromTheirSide) {
  // Clockwise from the top right, in the order of the characters in each string. A fill around
  // starts at the top, and these points lie at 0.125, 0.375, 0.625 and 0.875 of a turn, so 0.15
  // covers the first and 0.8 the first three.
  const Vec2 quadrants[] = {{30, 30}, {30, -30}, {-30, -30}, {-30, 30}};
  const std::tuple<FillDirection, float, std::string_view> cases[] = {
      {FillDirection::kRight, 0.5f, "..##"},   {FillDirection::kLeft, 0.5f, "##.."},
      {FillDirection::kUp, 0.5f, ".##."},      {FillDirection::kDown, 0.5f, "#..#"},
      {FillDirection::kAround, 0.15f, "#..."}, {FillDirection::kAround, 0.8f, "###."},
      {FillDirection::kRight, -1, "...."},
  };
  Sprite& square = AddSquare(kRed);
  for (const auto& [direction, amount, filled] : cases) {
    square.fillDirection = direction;
    square.fillAmount = amount;
    const Bitmap frame = Frame();
    for (size_t index = 0; index < 4; ++index) {
      EXPECT_TRUE(Shows(frame, kMiddle + quadrants[index], filled[index] == '#' ? kRed : kGrey)) << filled;
    }
  }
}

TEST_F(Drawing, ABakedPictureKeepsItsWayUpAndItsColoursAtEverySize) {
  Object& icon = Box("Icon").In(canvas).Image("app_icon/icon").Get();
  for (const float side : {500.0f, 50.0f, 28.0f}) {
    icon.SetSizeDelta({side, side});
    // The point moves with the side, so the same part of the picture is looked at in each size. It
    // lies well below the middle, where a picture turned upside down would show something else.
    const Color scarf = Frame().ColorAt(icon.ToWorld({0, -0.38f * side}));
    EXPECT_GT(scarf.g, scarf.r + 0.3f) << side;
  }
}

TEST_F(Drawing, TextIsCentredOutlinedAndColouredByItsTags) {
  const TextStyle style{.size = 60, .color = kRed, .outline = 0.1f, .outlineColor = kBlue};
  const Label& label = Box("Text").In(canvas).Text("HI<color=#00FF00>♥</color>H", style).Get<Label>();
  const Bitmap frame = Frame();
  const Rect letters = Extent(frame, kRed);
  const Rect heart = Extent(frame, kGreen);
  EXPECT_LT(Distance(letters.Centre(), kMiddle), 3);
  EXPECT_TRUE(label.WorldBounds().Contains(letters.min) && label.WorldBounds().Contains(letters.max));
  EXPECT_TRUE(letters.Contains(heart.Centre()));
  // The outline is 0.1 of the size 60, or 6 canvas units, and reaches that far to the left of the
  // first letter.
  EXPECT_NEAR(Extent(frame, kBlue).min.x, letters.min.x - 6 * Canvas::PixelsPerUnit(), 1.5f);
}

TEST_F(Drawing, TextWrapsAndShrinksIntoItsRectangle) {
  const std::string words = "The Violet Claw has come to Catnip Cay, and it did not wipe its paws.";
  Label& label = Box("Text").In(canvas).Size({200, 0}).Text(words, {.font = Font::kSpeech, .wrap = true}).Get<Label>();
  const Vec2 wrapped = label.PreferredSize();
  EXPECT_LE(wrapped.x, 200);
  EXPECT_GT(wrapped.y, 3 * label.Style().size);

  label.object.SetSizeDelta(wrapped);
  EXPECT_NEAR(label.LocalBounds().Size().y, wrapped.y, 0.01f);
  // The height forces the text to shrink, and the width check makes sure that its lines still take
  // up most of the 200 across.
  label.object.SetSizeDelta({200, 50});
  EXPECT_LE(label.LocalBounds().Size().y, 50.1f);
  EXPECT_GT(label.LocalBounds().Size().x, 150);

  // Tags without a letter between them take no room at all.
  label.SetText("<color=#22FF00></color>");
  EXPECT_EQ(label.PreferredSize(), Vec2{});
}

TEST_F(Drawing, PulsingTextAndMixedModesStayInOneTextureAndOneCall) {
  // The mode changes from each square to the next, so a renderer that began a new call at each
  // change would need hundreds.
  for (int index = 0; index < 300; ++index) AddSquare(kRed, 0.1f).blend = static_cast<Blend>(index % 3);
  Box("Icon").In(canvas).Image("app_icon/icon");
  Object& title = Box("Title").In(canvas).Text("MISSION 0123456789", {.size = 70, .outline = 0.1f}).Get();
  DrawStats stats;
  for (int frame = 0; frame < 40; ++frame) {
    // The scale climbs from 1 to 1.78, a new size in each frame, and none of them may cost another
    // sheet.
    title.SetScale(1 + 0.02f * static_cast<float>(frame));
    stats = DrawOffscreen(world);
    ASSERT_EQ(stats.sheets, 1);
  }
  EXPECT_EQ(stats.drawCalls, 1);
}

TEST_F(Drawing, EachFrameShowsAllItHoldsAndNoMoreWhetherItHoldsMoreOrLessThanTheLast) {
  AddSquare(kRed, 0.5f);
  EXPECT_TRUE(Shows(Frame(), kMiddle, kRed));

  std::vector<Object*> crowd;
  crowd.reserve(200);
  for (int index = 0; index < 200; ++index) {
    // The row runs from x -5 to 4.95 at y 3, clear of the red square in the middle. Its last
    // square would be missing if a larger frame were cut short.
    crowd.push_back(&AddSquare(kGreen, 0.05f, {-5 + 0.05f * static_cast<float>(index), 3, 0}).object);
  }
  const Vec2 last = camera.WorldToScreen(crowd.back()->Position());
  const Bitmap crowded = Frame();
  EXPECT_TRUE(Shows(crowded, last, kGreen));
  EXPECT_TRUE(Shows(crowded, kMiddle, kRed));

  // Now the frame holds far less than the one before, and anything left over from that one would
  // show at `last`.
  for (Object* square : crowd) square->SetActive(false);
  const Bitmap emptied = Frame();
  EXPECT_TRUE(Shows(emptied, last, kGrey));
  EXPECT_TRUE(Shows(emptied, kMiddle, kRed));
}

TEST_F(Drawing, WhatIsNoLongerSeenMakesRoomWithoutHarmingWhatStillIs) {
  Box("Icon").In(canvas).At(anchor::kTopRight, {-100, -100}).Image("app_icon/icon");
  Object& title = Box("Title").In(canvas).Text("MWQOG\nHNDBC", {.size = 260, .outline = 0.1f}).Get();
  const Bitmap before = Frame();
  // Together these sizes fill the sheet more than once. Text is rasterised anew when it has come to rest.
  for (int size = 75; size <= 100; ++size) {
    title.SetScale(static_cast<float>(size) / 100);
    DrawOffscreen(world);
    // The second drawing at the same scale finds the text at rest, so each size really takes up
    // room.
    ASSERT_EQ(DrawOffscreen(world).sheets, 1);
  }
  // The loop ended at a scale of 1, so this frame must match the first, give or take two steps of
  // 255 in each byte.
  const Bitmap after = Frame();
  const auto isAlike = [](int one, int other) { return std::abs(one - other) <= 2; };
  EXPECT_TRUE(std::ranges::equal(before.bytes, after.bytes, isAlike));
}

TEST_F(Drawing, ABackdropFreezesAndBlursWhatLiesBeneathIt) {
  Object& half = Box("Half").In(canvas).Anchors({0, 0.5f}, {1, 1}).Fill(kWhite).Get();
  auto& backdrop = Box("Backdrop").In(canvas).Stretch().With<Backdrop>().Get<Backdrop>();
  backdrop.Capture({.size = 5});
  Step();
  EXPECT_TRUE(backdrop.HasCapture());

  // This frame is drawn while the white half is still there. Once it is hidden, white at the top
  // can only come from the capture.
  Frame();
  half.SetActive(false);
  const Bitmap frame = Frame();
  EXPECT_TRUE(Shows(frame, {640, 600}, kWhite));
  EXPECT_TRUE(Shows(frame, {640, 100}, kGrey));
  // Four pixels above the edge at 360, a little past the halfway value of 0.75 between grey and
  // white. Without the blur it would be 1.
  EXPECT_NEAR(frame.ColorAt({640, 364}).r, 0.8f, 0.08f);

  backdrop.Release();
  EXPECT_TRUE(Shows(Frame(), {640, 600}, kGrey));
}

TEST_F(Drawing, AWorldDrawnSmallIsSpreadOverTheScreenUnderAWholeInterface) {
  // Green fills the view behind the red square, so a grey corner would mean that the small world
  // was not spread far enough.
  AddSquare(kGreen, 100, {0, 0, 5});
  AddSquare(kRed, 3, {1, 0.5f, 0});
  Box("Corner").In(canvas).Anchors({0.75f, 0.75f}, {1, 1}).Fill(kBlue);
  const Bitmap whole = Frame();
  const Bitmap small = CaptureFrame(world, 0.5f);
  // Filtering reaches no further than the small world, which left the rest of its target as the background.
  for (const Vec2 corner : {Vec2{0, 0}, Vec2{1279, 0}, Vec2{0, 719}}) EXPECT_TRUE(Shows(small, corner, kGreen));
  const Rect red = Extent(whole, kRed);
  const Rect spread = Extent(small, kRed);
  ASSERT_FALSE(red.IsEmpty());
  // One pixel of the half-size world covers two on the screen, hence a tolerance of 3. The
  // interface is drawn at full size, so its extent has to match exactly.
  EXPECT_LT(Distance(red.min, spread.min), 3);
  EXPECT_LT(Distance(red.max, spread.max), 3);
  EXPECT_EQ(Extent(small, kBlue), Extent(whole, kBlue));
}

TEST_F(Drawing, TellsHowManyScreensItFilled) {
  Box("Cover").In(canvas).Stretch().Fill(kBlue);
  Box("Half").In(canvas).Anchors({0, 0}, {0.5f, 1}).Fill(kGreen);
  // One whole screen for the cover and half of one for the other box.
  EXPECT_NEAR(DrawOffscreen(world).screens, 1.5f, 0.01f);
}

TEST_F(Drawing, LeavesOutWhatAnOpaqueLayerOverTheWholeScreenHides) {
  AddSquare(kRed, 100, {0, 0, 5});
  Image& cover = Box("Cover").In(canvas).Stretch().Fill(kBlue).Get<Image>();
  Box("Half").In(canvas).Anchors({0, 0}, {0.5f, 1}).Fill(kGreen);
  // The red world fills one screen, the cover one and the half 0.5, together 2.5. An opaque cover
  // over everything saves the world's share and leaves 1.5. A cover that starts at 0.01 saves
  // nothing and fills 0.99 itself, hence 2.49.
  const struct {
    const char* cover;
    Blend blend;
    Vec2 from;
    float screens;
  } cases[] = {
      {"opaque, whole", Blend::kOpaque, {0, 0}, 1.5f},
      {"blended", Blend::kNormal, {0, 0}, 2.5f},
      {"opaque, short of the left edge", Blend::kOpaque, {0.01f, 0}, 2.49f},
  };
  for (const auto& [name, blend, from, screens] : cases) {
    cover.blend = blend;
    cover.object.SetAnchors(from, {1, 1});
    EXPECT_NEAR(DrawOffscreen(world).screens, screens, 0.01f) << name;
    const Bitmap frame = Frame();
    EXPECT_TRUE(Shows(frame, {1000, 360}, kBlue)) << name;
    EXPECT_TRUE(Shows(frame, {200, 360}, kGreen)) << name;
  }
}

// The renderer gives up its blurring at a change of scene, and must make it again for the next scene that blurs.
TEST(Backdrops, BlurInSceneAfterScene) {
  // Set again whenever the scene is built, so after EnterScene they point at the new scene's
  // objects.
  Object* half = nullptr;
  Backdrop* backdrop = nullptr;
  const auto build = [&] {
    Camera& camera = NewObject("Camera").Add<Camera>();
    camera.SetPosition({0, 0, -10});
    camera.background = kGrey;
    Canvas& canvas = Canvas::Create("Canvas");
    half = &Box("Half").In(canvas).Anchors({0, 0.5f}, {1, 1}).Fill(kWhite).Get();
    backdrop = &Box("Backdrop").In(canvas).Stretch().With<Backdrop>().Get<Backdrop>();
  };
  TestWorld test({{"Blurred", build}});
  for (int scene = 1; scene <= 2; ++scene) {
    test.world.EnterScene(0);
    backdrop->Capture({.size = 5});
    test.Step();
    CaptureFrame(test.world);
    // With the white half hidden, the soft edge can only come from what this scene has captured.
    half->SetActive(false);
    EXPECT_NEAR(CaptureFrame(test.world).ColorAt({640, 364}).r, 0.8f, 0.08f) << "scene " << scene;
  }
}

TEST_F(Drawing, ParticlesOutliveTheirEmissionAndLeaveNoStreakAfterAJump) {
  auto& smoke = NewObject("Smoke").Add<Particles>(ParticleSettings{.picture = Picture::Solid(), .perSecond = 300});
  auto& trail = smoke.object.Add<Trail>(TrailSettings{});
  Step(5);
  // Switched off and on again, the object then jumps from x 0 to 2. Neither the smoke nor the
  // trail may stretch back to the old place; the smoke gets 0.3 for its own spread.
  smoke.SetActive(false);
  smoke.SetActive(true);
  for (const float x : {2.0f, 2.5f, 3.0f}) {
    smoke.SetPosition({x, 0});
    Step();
  }
  EXPECT_GT(smoke.WorldBounds().min.x, 1.7f);
  EXPECT_NEAR(trail.WorldBounds().min.x, 2, 0.01f);

  smoke.Stop();
  // No new particles come after Stop, but those in the air live on: some are left after 0.5
  // seconds and none after 1.1.
  Wait(0.5f);
  EXPECT_FALSE(smoke.LocalBounds().IsEmpty());
  Wait(0.6f);
  EXPECT_TRUE(smoke.LocalBounds().IsEmpty());
}

}  // namespace
}  // namespace ww
