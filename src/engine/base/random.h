#pragma once

#include <cstdint>

namespace ww {

/// A small seedable generator whose draws are the same on every platform.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state(seed) {}

  /// Within [0, 1).
  float Value();
  float Range(float from, float to) { return from + (to - from) * Value(); }
  /// Within [from, upTo); `from` when that is empty.
  int Int(int from, int upTo);

 private:
  std::uint64_t Next();

  std::uint64_t state;
};

}  // namespace ww
