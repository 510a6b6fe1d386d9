#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ww::bake {

/// Throws SourceError if the file cannot be read.
std::string ReadFile(const std::filesystem::path& path);

/// Makes the folder if need be. Others, in this process or another, see the old file or the whole new one.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// The files below `folder` whose names end in `suffix`, sorted.
std::vector<std::filesystem::path> FindFiles(const std::filesystem::path& folder, std::string_view suffix = {});

/// The name that an asset is known by: its file's name without `suffix`.
std::string AssetName(const std::filesystem::path& source, std::string_view suffix);

}  // namespace ww::bake
