#pragma once

#include <fstream>
#include <string>

#include "engine/engine.h"
#include "engine/render/draw_stats.h"

namespace ww {

/// A CSV file with a line for each step, which `scripts/measure` sums up. A step of age 0 has loaded its scene.
class Trace {
 public:
  /// Throws when the file cannot be written.
  explicit Trace(const std::string& path);

  void Add(float stepMicroseconds, float drawMilliseconds, const DrawStats& drawn);

 private:
  std::ofstream file;
  Lifeline scene;
  int age = 0;
};

}  // namespace ww
