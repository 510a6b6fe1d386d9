/*
 * Reads a hex colour as one number, or as nothing if its length or a digit is wrong: "#f80" widens
 * to "ff8800", gains the opaque "ff" and gives 0xff8800ff.
 */
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ww::bake {

/// 0xRRGGBBAA from "#rgb", "#rrggbb" or "#rrggbbaa".
inline std::optional<uint32_t> ParseHexColor(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  std::string digits(text.substr(1));
  if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
  if (digits.size() == 6) digits += "ff";
  uint32_t rgba = 0;
  const char* end = digits.data() + digits.size();
  if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
  return rgba;
}

}  // namespace ww::bake
