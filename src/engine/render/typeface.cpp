/*
 * Measures and draws the characters of the two fonts. Advances and kerning come from one face at a
 * fixed large size, are cached, and are given in ems, so layout does not depend on the size drawn.
 * `Rasterise` uses a second face, whose size changes with each request, and thickens the glyph
 * when an outline is wanted. Glyph images carry a blank border of one pixel, and their corner is
 * measured from the pen with y up.
 */
#include "engine/render/typeface.h"

#include <optional>

#include <SDL_ttf.h>

#include "engine/base/log.h"
#include "engine/base/mapped_file.h"
#include "engine/scene/world.h"

namespace ww {
namespace {

// Measures taken at this size are divided by it to give ems: an advance of 560 becomes 0.56.
constexpr int kRulerSize = 1000;
constexpr char32_t kHeart = U'♥';
constexpr float kHeartAdvance = 0.95f;
/// The side of the square that, stood on a corner and given two round lobes, makes the heart.
constexpr float kHeartSide = 0.47f;

// Only ever raises a pixel, so overlapping shapes merge whatever the order in which they are
// painted.
void Cover(Bitmap& bitmap, int x, int y, float coverage) {
  std::uint8_t* pixel = bitmap.At(x, y);
  const std::uint8_t byte = ToByte(Clamp01(coverage));
  if (byte > *pixel) std::fill_n(pixel, Bitmap::kChannels, byte);
}

float CoverageAt(const Bitmap& bitmap, int x, int y) { return static_cast<float>(*bitmap.At(x, y)) / 255; }

/// Neither font has one.
GlyphImage DrawHeart(int size) {
  const auto em = static_cast<float>(size);
  const float side = kHeartSide * em;
  GlyphImage heart{Bitmap::Clear(size + 2, size + 2), {-1, std::round(0.9f * em)}};
  const Vec2 tip{kHeartAdvance / 2 * em, -0.04f * em};
  for (int y = 1; y <= size; ++y) {
    for (int x = 1; x <= size; ++x) {
      const Vec2 offset = heart.corner + Vec2{static_cast<float>(x) + 0.5f, -static_cast<float>(y) - 0.5f} - tip;
      // Folding the left half onto the right leaves one lobe to test, and the turn lays the
      // square's sides along the axes, with the tip at the origin.
      const Vec2 point = Rotated({std::abs(offset.x), offset.y}, -45);
      // After the fold x is at least y, so no upper limit on y is needed. The extra pixel carries
      // the square into the lobe, so that no soft edge shows where they join.
      const float insideSquare = std::min({point.x, point.y, side + 1 - point.x});
      const float insideLobe = side / 2 - Distance(point, {side, side / 2});
      // Both are distances in pixels, positive inside; a pixel centred on the edge gets half
      // coverage.
      Cover(heart.bitmap, x, y, std::max(insideSquare, insideLobe) + 0.5f);
    }
  }
  return heart;
}

/// Paints a disc whose coverage falls from 1 to 0 over the last pixel within `radius`.
void Dab(Bitmap& bitmap, int x, int y, float radius) {
  const int reach = static_cast<int>(std::ceil(radius)) - 1;
  for (int dy = -reach; dy <= reach; ++dy) {
    // The product keeps the sign of `radius - 1`, so a radius below 1 has no solid part. With 2.5,
    // the middle row is solid to 1 pixel either side, and the pixel after it gets 0.5.
    const float solidSquared = (radius - 1) * std::abs(radius - 1) - static_cast<float>(dy * dy);
    const int solid = solidSquared < 0 ? -1 : static_cast<int>(std::sqrt(solidSquared));
    // Nothing here checks the bitmap's edges: the caller must leave room for the brush.
    if (solid >= 0) std::fill_n(bitmap.At(x - solid, y + dy), (2 * solid + 1) * Bitmap::kChannels, 0xff);
    for (int dx = solid + 1; dx <= reach; ++dx) {
      const float coverage = radius - std::sqrt(static_cast<float>(dx * dx + dy * dy));
      if (coverage <= 0) break;
      Cover(bitmap, x - dx, y + dy, coverage);
      Cover(bitmap, x + dx, y + dy, coverage);
    }
  }
}

/// Runs a round brush along the shape's edge.
GlyphImage Grown(const GlyphImage& glyph, float radius) {
  const Bitmap& shape = glyph.bitmap;
  const int reach = static_cast<int>(std::ceil(radius));
  // The image widens on all sides, so its corner moves left and up. A radius of 1.5 adds 2 pixels
  // to each side.
  GlyphImage grown{Bitmap::Clear(shape.width + 2 * reach, shape.height + 2 * reach),
                   glyph.corner + Vec2{-1, 1} * static_cast<float>(reach)};
  // The outermost pixels are skipped, as they are the blank border; this also keeps the neighbours
  // read below within the bitmap.
  for (int y = 1; y < shape.height - 1; ++y) {
    for (int x = 1; x < shape.width - 1; ++x) {
      const float coverage = CoverageAt(shape, x, y);
      if (coverage == 0) continue;
      const bool inner = *shape.At(x - 1, y) && *shape.At(x + 1, y) && *shape.At(x, y - 1) && *shape.At(x, y + 1);
      // Inside the shape a single pixel is enough, since the brush along the edge covers the rest.
      // A faint edge pixel reaches less far: with radius 3 and coverage 0.25, the brush is 3.25.
      Dab(grown.bitmap, x + reach, y + reach, inner && coverage == 1 ? 1 : radius + coverage);
    }
  }
  return grown;
}

}  // namespace

// One open font at one size at a time. The mapped file must outlast the font, which reads from it.
class Typeface::Face {
 public:
  struct Metrics {
    int left = 0;
    int top = 0;
    int advance = 0;
  };

  // From memory: read from its file, each glyph would cost several calls to the system.
  explicit Face(const std::string& path) : file(path) {
    const std::span<const std::byte> bytes = file.Bytes();
    if (TTF_Init() == 0) {
      font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, size);
    }
    // If the library fails to start, the font stays null, so this check catches that too.
    if (!font) throw DataError(Format("{}: cannot read the font: {}", path, TTF_GetError()));
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  ~Face() {
    // The font is closed before the library is shut down and before the file is unmapped, which
    // happens after this body. The library counts its starts, so other faces keep working.
    TTF_CloseFont(font);
    TTF_Quit();
  }

  Metrics Measure(char32_t character) const {
    Metrics metrics;
    TTF_GlyphMetrics32(font, character, &metrics.left, nullptr, nullptr, &metrics.top, &metrics.advance);
    return metrics;
  }

  /// Between two straight-sided letters, so that the overhang of neither end counts.
  int Span(std::initializer_list<char32_t> characters) const {
    std::vector<Uint16> text{'H'};
    for (const char32_t character : characters) text.push_back(static_cast<Uint16>(character));
    text.insert(text.end(), {'H', 0});
    int width = 0;
    TTF_SizeUNICODE(font, text.data(), &width, nullptr);
    return width;
  }

  GlyphImage Render(char32_t character, int pixels) {
    if (size != pixels) TTF_SetFontSize(font, size = pixels);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
    // As for a character without ink, the image is then nothing but its border.
    if (!surface) return {Bitmap::Clear(2, 2), {}};

    const auto alphaAt = [&](int x, int y) {
      // The surface has 32-bit pixels with alpha in the top byte; its pitch is in bytes, hence the
      // division.
      return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] >> 24;
    };
    int left = surface->w;
    int top = surface->h;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < surface->h; ++y) {
      for (int x = 0; x < surface->w; ++x) {
        if (!alphaAt(x, y)) continue;
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + 1);
        bottom = y + 1;
      }
    }
    // Without ink, the starting bounds would give a negative size, so a blank such as a space gets
    // an empty rectangle.
    const SDL_Rect ink = right > 0 ? SDL_Rect{left, top, right - left, bottom - top} : SDL_Rect{};
    // The surface is a whole line, stretched to hold whatever overhangs the pen or the ascent.
    const Metrics metrics = Measure(character);
    // With an ascent of 80 and the first ink in row 10, the corner is 71 above the baseline,
    // border included.
    GlyphImage glyph{Bitmap::Clear(ink.w + 2, ink.h + 2),
                     {static_cast<float>(std::min(metrics.left, 0) + ink.x - 1),
                      static_cast<float>(std::max(TTF_FontAscent(font), metrics.top) - ink.y + 1)}};
    for (int y = 0; y < ink.h; ++y) {
      for (int x = 0; x < ink.w; ++x) {
        Cover(glyph.bitmap, x + 1, y + 1, static_cast<float>(alphaAt(ink.x + x, ink.y + y)) / 255);
      }
    }
    return glyph;
  }

 private:
  MappedFile file;
  TTF_Font* font = nullptr;
  int size = kRulerSize;
};

// Each typeface is loaded at first use, which needs a current world, and is then kept, so the
// reference stays good.
Typeface& Typeface::Of(Font font) {
  static std::optional<Typeface> heading;
  static std::optional<Typeface> speech;
  std::optional<Typeface>& typeface = font == Font::kHeading ? heading : speech;
  if (!typeface) {
    const char* name = font == Font::kHeading ? "heading" : "speech";
    typeface.emplace(Format("{}/fonts/{}.otf", World::Current().Settings().bakedDir, name));
  }
  return *typeface;
}

// With two faces, drawing at some pixel size never disturbs the ruler's. The heart's advance is
// entered beforehand, so the font is never asked for it.
Typeface::Typeface(const std::string& path)
    : ruler(std::make_unique<Face>(path)),
      pen(std::make_unique<Face>(path)),
      capHeight(static_cast<float>(ruler->Measure('H').top) / kRulerSize),
      advances{{kHeart, kHeartAdvance}} {}

// Defined here because `Face` is complete only in this file.
Typeface::~Typeface() = default;

float Typeface::Advance(char32_t character) {
  const auto [entry, isNew] = advances.try_emplace(character);
  if (isNew) entry->second = static_cast<float>(ruler->Measure(character).advance) / kRulerSize;
  return entry->second;
}

float Typeface::Kerning(char32_t left, char32_t right) {
  const auto [entry, isNew] = kernings.try_emplace({left, right});
  if (isNew) {
    // The fonts keep their kerning where only the shaping of whole texts reaches it.
    const int apart = ruler->Span({left}) + ruler->Span({right}) - ruler->Span({});
    // If HAH is 2080 wide, HVH 2070 and HH 1400, the two letters apart would take 2750; HAVH at
    // 2680 then gives -70, or -0.07 em.
    entry->second = static_cast<float>(ruler->Span({left, right}) - apart) / kRulerSize;
  }
  return entry->second;
}

GlyphImage Typeface::Rasterise(const GlyphKey& key) {
  GlyphImage plain = key.character == kHeart ? DrawHeart(key.size) : pen->Render(key.character, key.size);
  // Growth counts half pixels: 3 is a brush radius of 1.5.
  return key.growth > 0 ? Grown(plain, static_cast<float>(key.growth) / 2) : plain;
}

}  // namespace ww
