#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ww::bake {

using Words = std::vector<std::string>;

/// A temporary folder in which outside programs are run. It goes with all that is in it.
class Workbench {
 public:
  Workbench();
  ~Workbench();
  Workbench(const Workbench&) = delete;
  Workbench& operator=(const Workbench&) = delete;

  std::string PathOf(const std::string& name) const { return folder / name; }
  /// Runs the program `command[0]`, without a shell, and gives what it printed. Throws SourceError if it fails.
  std::string Run(Words command) const;

 private:
  std::filesystem::path folder;
};

}  // namespace ww::bake
