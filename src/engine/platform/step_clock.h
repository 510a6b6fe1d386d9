#pragma once

#include <chrono>

#include "engine/scene/services.h"

namespace ww {

/// Says how many fixed steps belong to each picture, so that the game keeps its speed on any display.
class StepClock {
 public:
  using Time = std::chrono::steady_clock::time_point;
  static constexpr std::chrono::nanoseconds kStep{1'000'000'000 / kStepsPerSecond};
  /// A machine too slow even for this many steps a picture slows the game down.
  static constexpr int kMostSteps = 4;

  explicit StepClock(Time start) : due(start) {}

  /// Wait until then before the next picture.
  Time Due() const { return due; }

  /// At least one. Being up to a step late costs nothing, so the jitter of a 60 Hz display never doubles a step.
  int TakeSteps(Time now) {
    const auto owed = 1 + std::max<std::int64_t>((now - due) / kStep, 0);
    due = owed > kMostSteps ? now + kStep : due + owed * kStep;
    return static_cast<int>(std::min<std::int64_t>(owed, kMostSteps));
  }

 private:
  Time due;
};

}  // namespace ww
