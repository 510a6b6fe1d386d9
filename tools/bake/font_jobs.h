#pragma once

#include "job.h"

namespace ww::bake {

/// Adds the jobs that copy the game's two fonts from the system to fonts/heading.otf and fonts/speech.otf.
void AddFontJobs(Jobs& jobs);

}  // namespace ww::bake
