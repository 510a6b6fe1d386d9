#include "engine/render/frame_pacer.h"

namespace ww {
namespace {

/// Each frame weighs this much less with every frame after it, so that about the last hundred count.
constexpr double kFading = 0.99;
/// Until about this many frames are known, none is shrunk.
constexpr double kLeastWeight = 20;
/// Frames that differ less than this in the screens they fill, as a standard deviation, cannot tell the cost of a
/// frame from that of its pixels; all of it is then put on the pixels, which errs towards shrinking.
constexpr double kLeastSpread = 0.5;

/// A world drawn smaller is then drawn over the whole screen once more.
double Filled(float worldScreens, int steps) {
  if (steps == FramePacer::kSteps) return worldScreens;
  const double share = static_cast<double>(steps) / FramePacer::kSteps;
  return worldScreens * share * share + 1;
}

}  // namespace

float FramePacer::Scale(float worldScreens, float interfaceScreens) {
  // The largest size that is on time; failing that, the quickest, since the world drawn small is then drawn again over
  // the whole screen.
  int chosen = kSteps;
  double least = Cost(worldScreens + interfaceScreens);
  for (int size = kSteps; size >= kLeastSteps && least > kBudgetMilliseconds; --size) {
    const double cost = Cost(Filled(worldScreens, size) + interfaceScreens);
    if (cost < least) {
      chosen = size;
      least = cost;
    }
  }
  steps = std::min(chosen, steps + 1);
  return static_cast<float>(steps) / kSteps;
}

void FramePacer::Learn(const DrawStats& drawn, std::chrono::duration<double, std::milli> took) {
  const double x = drawn.screens;
  const double y = std::max(took.count() - std::chrono::duration<double, std::milli>(drawn.loading).count(), 0.0);
  weight = kFading * weight + 1;
  screens = kFading * screens + x;
  squaredScreens = kFading * squaredScreens + x * x;
  milliseconds = kFading * milliseconds + y;
  screenMilliseconds = kFading * screenMilliseconds + x * y;
}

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
