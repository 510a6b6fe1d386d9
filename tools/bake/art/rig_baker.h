#pragma once

#include <string>

#include "art/art_source.h"
#include "job.h"

namespace ww::bake {

/// Bakes a rig file into a rig and its atlas, whose paths start with `stem`.
Outputs BakeRig(ArtSource& source, const std::string& stem);

}  // namespace ww::bake
