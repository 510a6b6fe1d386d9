#pragma once

#include <filesystem>

namespace ww {

/// Writes the stored progress as the preset of the current mission, "<folder>/<mission>.plist". Throws on failure.
void WritePreset(const std::filesystem::path& folder);

}  // namespace ww
