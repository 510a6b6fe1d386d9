#include <gtest/gtest.h>

#include "fuzz/targets.h"

namespace ww {
namespace {

constexpr int kInputs = 10'000;

void ExpectNoFault(const FuzzTarget& target) {
  const FuzzResult result = Fuzz(target, kInputs, 1);
  ASSERT_FALSE(result.fault) << result.fault->cause << '\n' << result.fault->input;
  // Damage that is always fatal, or never, would try only half of the reader.
  EXPECT_GT(result.accepted, kInputs / 20);
  EXPECT_GT(result.refused, kInputs / 20);
}

TEST(DamagedFiles, APropertyListIsReadOrRefusedByName) { ExpectNoFault(PropertyListTarget()); }

TEST(DamagedFiles, ASaveIsPlayableOrRefused) { ExpectNoFault(SaveFileTarget()); }

}  // namespace
}  // namespace ww
