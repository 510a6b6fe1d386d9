/*
 * Sends log lines to standard error through one logger, created on first use, which prints the
 * bare message without time or level.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace ww {
namespace {

spdlog::logger& Logger() {
  static spdlog::logger logger = [] {
    spdlog::logger made("whiskerwing", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    made.set_pattern("%v");
    return made;
  }();
  return logger;
}

spdlog::level::level_enum Translate(LogLevel level) {
  switch (level) {
    case LogLevel::kInfo: return spdlog::level::info;
    case LogLevel::kWarning: return spdlog::level::warn;
    case LogLevel::kSilent: break;
  }
  // As the least level, `off` ranks above the others and so mutes them all.
  return spdlog::level::off;
}

}  // namespace

void SetLogLevel(LogLevel least) { Logger().set_level(Translate(least)); }

void WriteLog(LogLevel level, std::string_view line) { Logger().log(Translate(level), spdlog::string_view_t(line)); }

}  // namespace ww
