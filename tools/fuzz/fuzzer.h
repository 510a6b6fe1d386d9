#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ww {

/// A reader of files, and the material from which its damaged inputs are made.
struct FuzzTarget {
  /// Sound files.
  std::vector<std::string> samples;
  /// Pieces of the format, which chance alone would never spell.
  std::vector<std::string_view> words;
  /// True if the reader took the input, false if it refused it properly. Throws for anything else.
  std::function<bool(std::string_view input)> read;
};

struct FuzzResult {
  struct Fault {
    std::string input;
    std::string cause;
  };

  int accepted = 0;
  int refused = 0;
  std::optional<Fault> fault;
};

/// Feeds the target `count` damaged samples, stopping at the first fault. The same seed gives the same inputs.
FuzzResult Fuzz(const FuzzTarget& target, int count, std::uint64_t seed);

}  // namespace ww
