#pragma once

#include <array>

namespace ww {

/// Sums up any number of timings in the same little memory, so that a long run does not seem to leak.
class Tally {
 public:
  void Add(double value);

  bool IsEmpty() const { return count == 0; }
  double Mean() const { return sum / count; }
  /// Rounded up, by about 2 percent at most.
  double Percentile99() const;

 private:
  /// Bin n counts the values up to kLeast * kRatio^n.
  static constexpr double kLeast = 0.01;
  static constexpr double kRatio = 1.02;
  std::array<int, 1024> bins{};
  double sum = 0;
  int count = 0;
};

}  // namespace ww
