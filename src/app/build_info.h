#pragma once

#include <string>

namespace ww {

std::string Version();
/// Where the design data and the baked assets lie, whatever the working folder.
std::string DefaultDataDir();
std::string DefaultBakedDir();

}  // namespace ww
