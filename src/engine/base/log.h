#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace ww {

enum class LogLevel { kInfo, kWarning, kSilent };

void SetLogLevel(LogLevel least);
void WriteLog(LogLevel level, std::string_view line);

/// `Format("Mission{}", number)`.
template <class... Args>
std::string Format(fmt::format_string<Args...> pattern, Args&&... args) {
  return fmt::vformat(pattern, fmt::make_format_args(args...));
}

template <class... Args>
void Log(fmt::format_string<Args...> pattern, Args&&... args) {
  WriteLog(LogLevel::kInfo, fmt::vformat(pattern, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> pattern, Args&&... args) {
  WriteLog(LogLevel::kWarning, fmt::vformat(pattern, fmt::make_format_args(args...)));
}

/// A shipped file is missing or malformed. The message names the file and the cause; the program prints it and stops.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace ww
