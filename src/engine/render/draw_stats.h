#pragma once

#include <chrono>

namespace ww {

/// What one frame took.
struct DrawStats {
  int drawCalls = 0;
  int quads = 0;
  /// Textures of the atlas.
  int sheets = 0;
  /// Spent on copying pictures and glyphs into them.
  std::chrono::nanoseconds loading{};
  /// The share of the screen's width and height at which the world was drawn.
  float scale = 1;
  /// The pixels that the picture's quads filled, in screens. A world drawn smaller is then spread over the screen.
  float screens = 0;
};

}  // namespace ww
