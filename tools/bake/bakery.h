#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "job.h"

namespace ww::bake {

struct Folders {
  std::filesystem::path baked;  ///< Belongs to the baker: whatever no job makes is removed from it.
  std::filesystem::path cache;  ///< Outputs by digest of ingredients, which checkouts may share. Empty for none.
};

struct Report {
  int baked = 0;
  int fromCache = 0;
  int upToDate = 0;
  std::vector<std::string> errors;  ///< One line each, starting with the source's path.
};

/// Brings the baked folder up to date, on every core. A job that fails leaves no outputs and stops no other.
Report RunJobs(const Jobs& jobs, const Folders& folders);

}  // namespace ww::bake
