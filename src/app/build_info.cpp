#include "app/build_info.h"

namespace ww {

std::string Version() { return WW_VERSION; }
std::string DefaultDataDir() { return WW_DATA_DIR; }
std::string DefaultBakedDir() { return WW_BAKED_DIR; }

}  // namespace ww
