#pragma once

namespace ww {

/// What one frame took.
struct DrawStats {
  int drawCalls = 0;
  int quads = 0;
  /// Textures of the atlas, 16 MiB each.
  int sheets = 0;
};

}  // namespace ww
