#include "app/build_info.h"

#include <filesystem>

namespace ww {
namespace {

/// The folder of that name that was installed with this program, or else the one that it was built with.
std::string InstalledOr(const char* name, const char* built) {
  std::error_code error;
  const std::filesystem::path prefix = std::filesystem::canonical("/proc/self/exe", error).parent_path().parent_path();
  const std::filesystem::path installed = prefix / "share" / "whiskerwing" / name;
  return !error && std::filesystem::is_directory(installed, error) ? installed.string() : built;
}

}  // namespace

std::string Version() { return WW_VERSION; }
std::string DefaultDataDir() { return InstalledOr("data", WW_DATA_DIR); }
std::string DefaultBakedDir() { return InstalledOr("baked", WW_BAKED_DIR); }

}  // namespace ww
