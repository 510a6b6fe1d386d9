#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/label.h"

namespace ww {

/// Where the visible characters of a text go.
struct TextLayout {
  struct Glyph {
    char32_t character;
    /// The pen on the baseline, in ems from the block's top left, y up.
    Vec2 pen;
    /// Set within a colour tag.
    std::optional<Color> color;
  };

  std::vector<Glyph> glyphs;
  /// The em and the whole block, in the object's units.
  float em = 0;
  Vec2 size;
};

/// Wraps and shrinks the text to `room` as far as the style allows; a side of 0 sets no limit.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 room);

}  // namespace ww
