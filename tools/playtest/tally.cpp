/*
 * Counts timings in bins that widen by a constant ratio.
 */
#include "tally.h"

#include <algorithm>
#include <cmath>

namespace ww {

void Tally::Add(double value) {
  const double bin = std::ceil(std::log(std::max(value / kLeast, 1.0)) / std::log(kRatio));
  ++bins[std::min(static_cast<size_t>(bin), bins.size() - 1)];
  sum += value;
  ++count;
}

double Tally::Percentile99() const {
  size_t bin = bins.size() - 1;
  // With 250 timings, 250 / 100 is 2, so the walk down stops at the bin of the third largest.
  for (int above = bins[bin]; bin > 0 && above <= count / 100;) above += bins[--bin];
  return kLeast * std::pow(kRatio, bin);
}

}  // namespace ww
