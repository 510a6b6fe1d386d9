// Feeds damaged files to the game's readers: `fuzz save 1000000 --seed 2`. Most telling in a sanitizer build.

#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "fuzz/targets.h"

// The try covers the whole function, so a shipped file that is missing while a target is built
// ends in a message and a failing exit code.
int main(int argc, char** argv) try {
  std::string reader;
  int count = 0;
  std::uint64_t seed = 1;
  CLI::App app("Feeds damaged files to one of the game's readers.", "fuzz");
  app.add_option("reader", reader, "Property lists or the save file")
      ->required()
      ->check(CLI::IsMember({"plist", "save"}));
  app.add_option("count", count, "How many inputs")->required()->check(CLI::PositiveNumber);
  app.add_option("--seed", seed, "The same seed gives the same inputs");
  // Returns from main by itself after bad arguments or a request for help.
  CLI11_PARSE(app, argc, argv);

  // The check on the option leaves "save" as the only other name. Only the chosen target is built.
  const ww::FuzzResult result = Fuzz(reader == "plist" ? ww::PropertyListTarget() : ww::SaveFileTarget(), count, seed);
  fmt::print("{}: {} accepted, {} refused\n", reader, result.accepted, result.refused);
  // Refused inputs are no failure; only a fault changes the exit code.
  if (!result.fault) return EXIT_SUCCESS;
  fmt::print("Fault: {}, with this input:\n{}\n", result.fault->cause, result.fault->input);
  return EXIT_FAILURE;
} catch (const std::exception& error) {
  fmt::print(stderr, "fuzz: {}\n", error.what());
  return EXIT_FAILURE;
}
