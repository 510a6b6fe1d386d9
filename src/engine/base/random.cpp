/*
 * Advances a 64-bit state and scrambles it into each draw.
 */
#include "engine/base/random.h"

namespace ww {

// SplitMix64.
std::uint64_t Random::Next() {
  std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
  return mixed ^ mixed >> 31;
}

float Random::Value() {
  // A float holds 24 bits exactly, so the result cannot round up to 1.
  constexpr int kFloatBits = 24;
  return static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

int Random::Int(int from, int upTo) {
  if (upTo <= from) return from;
  // Widened first, as the difference may overflow an `int`.
  const auto span = static_cast<std::uint64_t>(std::int64_t{upTo} - from);
  return static_cast<int>(from + static_cast<std::int64_t>(Next() % span));
}

}  // namespace ww
