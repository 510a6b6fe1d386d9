#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/store.h"

// The text of a save file: one flat JSON object of integers, reals and strings.
namespace ww {

/// Nothing if the text is damaged in any way.
std::optional<Store::Values> ParseSaveFile(std::string_view text);
std::string SerialiseSaveFile(const Store::Values& values);

}  // namespace ww
