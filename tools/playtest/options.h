#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/build_info.h"
#include "core/enums.h"
#include "engine/engine.h"

namespace ww {

/// What the command line says, besides the command itself.
struct Options {
  std::uint64_t seed = 1;
  GamePlayMode difficulty = GamePlayMode::Medium;
  Device device = Device::kKeyboardAndMouse;
  bool noAssist = false;
  /// Hands off once play starts.
  bool idle = false;
  /// Draws as it goes, for timing.
  bool draw = false;
  int stepsPerDrawing = 1;
  /// Plays through the audio device, so that the loading of sounds is timed too.
  bool sound = false;
  /// The file for a line of measurements per step.
  std::string trace;
  std::string dataDir = DefaultDataDir();
  std::string bakedDir = DefaultBakedDir();
  /// The folder for pictures, and the seconds between them.
  std::string shots;
  float every = 0;
  Vec2 size{1280, 720};
  /// The save to start from, in place of the command's own choice.
  std::optional<int> preset;
};

}  // namespace ww
