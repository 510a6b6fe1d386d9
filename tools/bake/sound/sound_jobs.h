#pragma once

#include <filesystem>

#include "job.h"

namespace ww::bake {

/// A job for each score (".abc") under `assets`, and for each effect in its tables (".sounds.json").
void AddSoundJobs(const std::filesystem::path& assets, Jobs& jobs);

}  // namespace ww::bake
