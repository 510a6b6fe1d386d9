#pragma once

#include <filesystem>

#include "job.h"

namespace ww::bake {

/// Adds a job for each rig file and picture file below `assets`.
void AddArtJobs(const std::filesystem::path& assets, Jobs& jobs);

}  // namespace ww::bake
