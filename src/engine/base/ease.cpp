/*
 * Computes easing curves from one "in" formula per family; the "out" and "in-out" forms are made
 * by mirroring and halving it.
 */
#include "engine/base/ease.h"

#include "engine/base/math.h"

namespace ww {
namespace {

// After `kLinear` the enumeration lists each family in these three forms.
enum Family { kSine, kQuad, kCubic, kQuint, kExpo, kCirc, kBack, kElastic };
enum Form { kIn, kOut, kInOut, kFormCount };

constexpr float kElasticPeriod = 0.3f;

float EaseIn(Family family, float t, float overshoot) {
  switch (family) {
    case kSine: return 1 - std::cos(t * kPi / 2);
    case kQuad: return t * t;
    case kCubic: return t * t * t;
    case kQuint: return t * t * t * t * t;
    // Gives about 0.001 rather than 0 at the start, which is why `Eased` answers for both ends
    // itself.
    case kExpo: return std::exp2(10 * (t - 1));
    case kCirc: return 1 - std::sqrt(1 - t * t);
    case kBack: return t * t * ((overshoot + 1) * t - overshoot);
    case kElastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod);
  }
  return t;
}

}  // namespace

float Eased(Easing easing, float progress, float overshoot) {
  if (easing == kLinear || progress <= 0 || progress >= 1) return Clamp01(progress);
  // `kInOutCubic` is 9: (9 - 1) / 3 is 2, `kCubic`, and the remainder 2 is `kInOut`.
  const auto family = static_cast<Family>((easing - 1) / kFormCount);
  const auto in = [&](float t) { return EaseIn(family, t, overshoot); };
  switch ((easing - 1) % kFormCount) {
    case kIn: return in(progress);
    case kOut: return 1 - in(1 - progress);
    default: return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
  }
}

}  // namespace ww
