#pragma once

#include <cstdint>

namespace ww {

// clang-format off
enum Easing : std::uint8_t {
  kLinear,
  kInSine, kOutSine, kInOutSine,
  kInQuad, kOutQuad, kInOutQuad,
  kInCubic, kOutCubic, kInOutCubic,
  kInQuint, kOutQuint, kInOutQuint,
  kInExpo, kOutExpo, kInOutExpo,
  kInCirc, kOutCirc, kInOutCirc,
  kInBack, kOutBack, kInOutBack,
  kInElastic, kOutElastic, kInOutElastic,
};
// clang-format on

constexpr float kUsualOvershoot = 1.70158f;

/// Maps progress (0 to 1) through a curve that is exact at both ends. Only the Back curves use `overshoot`.
float Eased(Easing easing, float progress, float overshoot = kUsualOvershoot);

}  // namespace ww
