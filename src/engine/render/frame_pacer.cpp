#include "engine/render/frame_pacer.h"

#include <algorithm>

namespace ww {
namespace {

/// Each whole frame weighs this much less with every one after it, so that about the last hundred count.
constexpr double kFading = 0.99;
/// And what spreading a small world costs, over about the last ten frames drawn small.
constexpr double kSpreadFading = 0.9;
/// Until about this many frames are known, none is shrunk.
constexpr double kLeastWeight = 5;
/// Frames that differ less than this in the screens they fill, as a standard deviation, cannot tell the cost of a
/// frame from that of its pixels; all of it is then put on the pixels, which errs towards shrinking.
constexpr double kLeastSpread = 0.5;
/// Until a world has been drawn small, spreading it over the screen is thought to cost as much as filling this many
/// screens: one, and the wait between drawing the small world and reading it.
constexpr double kFirstGuessOfSpreading = 2;
/// What one frame drawn small can tell of spreading is at most as much as filling this many screens.
constexpr double kMostSpreading = 6;
/// A frame that cannot be on time is shrunk only if that saves at least this share of its cost.
constexpr double kLeastSaving = 0.2;

}  // namespace

float FramePacer::Scale(float worldScreens, float interfaceScreens) {
  const double whole = Cost(worldScreens + interfaceScreens);
  const auto cost = [&](int size) {
    const double share = static_cast<double>(size) / kSteps;
    return size == kSteps ? whole : Cost(worldScreens * share * share + interfaceScreens) + Spreading();
  };
  // The largest size that is on time; failing that, the quickest, if it saves enough to be worth the blur.
  int chosen = kSteps;
  for (int size = kSteps - 1; size >= kLeastSteps && cost(chosen) > kBudgetMilliseconds; --size) {
    if (cost(size) < cost(chosen)) chosen = size;
  }
  if (cost(chosen) > kBudgetMilliseconds && cost(chosen) > (1 - kLeastSaving) * whole) chosen = kSteps;
  // Growing back, the sizes that cost more than the one aimed at, for spreading more than they save, are passed over.
  const int next = std::min(chosen, steps + 1);
  steps = cost(next) < cost(chosen) ? next : chosen;
  return static_cast<float>(steps) / kSteps;
}

void FramePacer::Learn(const DrawStats& drawn, std::chrono::duration<double, std::milli> took) {
  // The first frame also has the driver make its programs and buffers, which tells nothing of pixels.
  if (!hasDrawnFirst) {
    hasDrawnFirst = true;
    return;
  }
  const double x = drawn.screens;
  const double y = std::max(took.count() - std::chrono::duration<double, std::milli>(drawn.loading).count(), 0.0);
  // Only whole frames tell what pixels cost, and frames drawn small what spreading costs beyond their pixels: learnt
  // from both, the dearer small frames would make pixels look dearer, and shrink frames further and further.
  if (drawn.scale < 1) {
    if (weight < kLeastWeight) return;
    // A frame may be slow for reasons of its own, such as the driver making the target the first time.
    const double extra = std::clamp(y - Cost(x), 0.0, Cost(kMostSpreading) - Cost(0));
    spreading = kSpreadFading * Spreading() + (1 - kSpreadFading) * extra;
    return;
  }
  weight = kFading * weight + 1;
  screens = kFading * screens + x;
  squaredScreens = kFading * squaredScreens + x * x;
  milliseconds = kFading * milliseconds + y;
  screenMilliseconds = kFading * screenMilliseconds + x * y;
}

double FramePacer::Spreading() const { return spreading < 0 ? Cost(kFirstGuessOfSpreading) - Cost(0) : spreading; }

double FramePacer::Cost(double filled) const {
  if (weight < kLeastWeight || screens <= 0) return 0;
  const double meanScreens = screens / weight;
  const double meanMilliseconds = milliseconds / weight;
  const double spread = squaredScreens / weight - meanScreens * meanScreens;
  if (spread < kLeastSpread * kLeastSpread) return filled * milliseconds / screens;
  // The line through the frames seen that best fits them: a cost of its own for each frame, and one for each screen.
  const double perScreen = std::max((screenMilliseconds / weight - meanScreens * meanMilliseconds) / spread, 0.0);
  const double perFrame = std::max(meanMilliseconds - perScreen * meanScreens, 0.0);
  return perFrame + perScreen * filled;
}

}  // namespace ww
