#pragma once

#include <compare>
#include <map>
#include <memory>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/render/label.h"

namespace ww {

/// One character at one size.
struct GlyphKey {
  Font font;
  char32_t character;
  /// The em, in pixels.
  int size;
  /// How far the shape is grown on every side, in half pixels: an outline is the grown glyph behind the plain one.
  int growth = 0;

  auto operator<=>(const GlyphKey&) const = default;
};

struct GlyphImage {
  /// White, with a clear pixel all round.
  Bitmap bitmap;
  /// Its top left corner from the pen on the baseline, in pixels, y up.
  Vec2 corner;
};

/// A baked font. Its measures are shares of the em, so that a layout is the same at every size; none needs a window.
class Typeface {
 public:
  /// Throws `DataError` when the font's file cannot be read.
  static Typeface& Of(Font font);

  explicit Typeface(const std::string& path);
  ~Typeface();

  float CapHeight() const { return capHeight; }
  float Advance(char32_t character);
  float Kerning(char32_t left, char32_t right);
  GlyphImage Rasterise(const GlyphKey& key);

 private:
  class Face;

  /// Stays at one large size.
  std::unique_ptr<Face> ruler;
  std::unique_ptr<Face> pen;
  float capHeight;
  std::map<char32_t, float> advances;
  std::map<std::pair<char32_t, char32_t>, float> kernings;
};

}  // namespace ww
