#include "engine/render/frame_pacer.h"

#include <gtest/gtest.h>

namespace ww {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// A hundred frames of two to eight screens, each costing `perFrame` and `perScreen` for each screen filled, and
/// `loading` spent on unpacking pictures.
void Teach(FramePacer& pacer, double perFrame, double perScreen, Milliseconds loading = {}) {
  for (int frame = 0; frame < 100; ++frame) {
    const float screens = 2 + static_cast<float>(frame % 7);
    const DrawStats drawn{.loading = std::chrono::duration_cast<std::chrono::nanoseconds>(loading), .screens = screens};
    pacer.Learn(drawn, Milliseconds(perFrame + perScreen * screens) + loading);
  }
}

float Share(int steps) { return static_cast<float>(steps) / FramePacer::kSteps; }

TEST(FramePacer, DrawsWholeUntilItKnowsWhatPixelsCost) {
  FramePacer pacer;
  EXPECT_EQ(pacer.Scale(50, 1), 1);
}

TEST(FramePacer, ShrinksABusyWorldAtOnceToTheLargestSizeOnTimeAndGrowsItBackAStepAFrameWhileThatIsCheaper) {
  FramePacer pacer;
  Teach(pacer, 1, 2);
  EXPECT_EQ(pacer.Scale(4, 0.2f), 1);
  // Before any frame was drawn small, spreading one is taken to cost two screens: 1 + 2 * (10 * share^2 + 0.2 + 2) is
  // within 12 ms for a share of 9/16 and not for 10/16.
  EXPECT_EQ(pacer.Scale(10, 0.2f), Share(9));
  // Then 1 + 2 * (4 * share^2 + 0.2 + 2) is less than the whole frame's 9.4 ms up to a share of 11/16, and from 12/16
  // the small world would cost more than the whole.
  for (const int size : {10, 11, FramePacer::kSteps}) EXPECT_EQ(pacer.Scale(4, 0.2f), Share(size));
  // Past what any size can keep on time, the smallest is the quickest.
  EXPECT_EQ(pacer.Scale(200, 0), Share(FramePacer::kLeastSteps));
}

TEST(FramePacer, LearnsWhatSpreadingASmallWorldCostsWithoutTakingPixelsForDearer) {
  FramePacer pacer;
  Teach(pacer, 1, 1.5);
  // A long busy stretch, in which spreading the small world costs 3 ms beyond its pixels.
  for (int frame = 0; frame < 200; ++frame) {
    const float scale = pacer.Scale(16, 0.2f);
    const float screens = 16 * scale * scale + 0.2f;
    pacer.Learn({.scale = scale, .screens = screens}, Milliseconds(1 + 1.5 * screens + (scale < 1 ? 3 : 0)));
  }
  for (int frame = 0; frame < FramePacer::kSteps; ++frame) pacer.Scale(4, 0.2f);
  EXPECT_EQ(pacer.Scale(4, 0.2f), 1);
  // 1 + 1.5 * (16 * share^2 + 0.2) + 3 is within 12 ms for a share of 9/16 and not for 10/16.
  EXPECT_EQ(pacer.Scale(16, 0.2f), Share(9));
}

TEST(FramePacer, LeavesFramesWholeWhereShrinkingCannotHelp) {
  const struct {
    const char* where;
    double perFrame;
    double perScreen;
    float world;
    float interface;
  } cases[] = {
      {"pixels are cheap", 2, 0.01, 60, 1},
      // The small world is drawn again over the whole screen, which costs more than the little world it saves.
      {"the interface fills the frame", 1, 2, 0.5f, 10},
  };
  for (const auto& [where, perFrame, perScreen, world, interface] : cases) {
    FramePacer pacer;
    Teach(pacer, perFrame, perScreen);
    EXPECT_EQ(pacer.Scale(world, interface), 1) << where;
  }
}

TEST(FramePacer, LearnsNothingFromTheFirstFrame) {
  FramePacer pacer;
  pacer.Learn({.screens = 4}, Milliseconds(300));
  for (int frame = 0; frame < 10; ++frame) pacer.Learn({.screens = 4}, Milliseconds(4));
  EXPECT_EQ(pacer.Scale(4, 0), 1);
  // 16 * share^2 + 2 is within 12 ms for a share of 12/16.
  EXPECT_EQ(pacer.Scale(16, 0), Share(12));
}

TEST(FramePacer, DoesNotCountTheTimeSpentUnpackingPictures) {
  FramePacer pacer;
  Teach(pacer, 1, 0.5, Milliseconds(30));
  EXPECT_EQ(pacer.Scale(10, 0), 1);
}

}  // namespace
}  // namespace ww
