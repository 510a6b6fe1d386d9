#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ww::bake {

/// A mistake in a source. The message may have several lines, one for each mistake; the source's path is added to each.
class SourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Output {
  std::string path;  ///< Relative to the baked folder.
  std::string bytes;

  void Fields(auto& archive) { archive(path, bytes); }
};
using Outputs = std::vector<Output>;

/// One unit of baking. Jobs run side by side, touch no output file themselves, and throw to report a mistake.
struct Job {
  std::string name;              ///< Unique, such as "rigs/mortar".
  std::filesystem::path source;  ///< The file to blame.
  /// Everything that the outputs depend on, the version of the recipe included. The job runs only when this changes.
  std::function<std::string()> ingredients;
  std::function<Outputs()> bake;
};
using Jobs = std::vector<Job>;

}  // namespace ww::bake
