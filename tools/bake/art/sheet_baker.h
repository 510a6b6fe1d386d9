#pragma once

#include <string>

#include "art/art_source.h"
#include "job.h"

namespace ww::bake {

/// Bakes a picture file into a sheet and its atlas, whose paths start with `stem`.
Outputs BakeSheet(ArtSource& source, const std::string& stem);

}  // namespace ww::bake
