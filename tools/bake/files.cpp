/*
 * Reads, writes and finds whole files for the baker. A failed read is a SourceError, while a
 * failed write is a plain runtime_error.
 */
#include "files.h"

#include <algorithm>
#include <fstream>
#include <random>

#include <fmt/format.h>

#include "job.h"

namespace ww::bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  // On an error the size is a huge number, which must not become the string's length.
  std::string bytes(error ? 0 : size, '\0');
  if (error || !std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    throw SourceError(fmt::format("cannot read {}", path.string()));
  }
  return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  // Written beside its target and then renamed over it, so that readers never meet half a file.
  // The random part keeps two writers of one path from sharing a partial file.
  const fs::path partial = fmt::format("{}.{:x}.partial", path.string(), std::random_device{}());
  // Flushed before the test, since a full disk may only show then.
  if (!(std::ofstream(partial, std::ios::binary) << bytes).flush()) {
    fs::remove(partial);
    throw std::runtime_error(fmt::format("cannot write {}", path.string()));
  }
  fs::rename(partial, path);
}

std::vector<fs::path> FindFiles(const fs::path& folder, std::string_view suffix) {
  std::vector<fs::path> found;
  if (!fs::is_directory(folder)) return found;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().filename().string().ends_with(suffix)) found.push_back(entry.path());
  }
  // Directories are listed in no set order.
  std::ranges::sort(found);
  return found;
}

// Only the suffix's length is used, so the name must end with it: "hero.rig.json" less ".rig.json"
// gives "hero".
std::string AssetName(const fs::path& source, std::string_view suffix) {
  const std::string name = source.filename().string();
  return name.substr(0, name.size() - suffix.size());
}

}  // namespace ww::bake
