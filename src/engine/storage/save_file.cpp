/*
 * Turns a flat map of ints, floats and strings into JSON text and back, refusing the whole text
 * for one value of another kind.
 */
#include "engine/storage/save_file.h"

#include <utility>

#include <nlohmann/json.hpp>

namespace ww {
namespace {

// Single precision, so that 0.1f is written as "0.1".
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// The parser holds whole numbers as unsigned unless they are negative. One beyond int, such as
// 3000000000, fits no branch of ParseSaveFile and fails the file.
bool FitsInt(const Json& value) {
  if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
  return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

}  // namespace

std::optional<Store::Values> ParseSaveFile(std::string_view text) {
  const Json document = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) return std::nullopt;

  Store::Values values;
  for (const auto& [key, value] : document.items()) {
    if (FitsInt(value)) {
      values[key] = value.get<int>();
    } else if (value.is_number_float()) {
      values[key] = value.get<float>();
    } else if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else {
      return std::nullopt;
    }
  }
  return values;
}

std::string SerialiseSaveFile(const Store::Values& values) {
  Json document = Json::object();
  for (const auto& entry : values) std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
  // Bytes that are not UTF-8 are replaced, where the default would throw. A whole float is written
  // as 2.0, so it comes back as a float.
  return document.dump(2, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace) + '\n';
}

}  // namespace ww
