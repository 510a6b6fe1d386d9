/*
 * Lays text out on demand and draws it glyph by glyph, outlines first. A new text or style drops
 * the cached layout, a changed object size makes it stale, and the next call that needs it
 * rebuilds it. Drawing also remembers the last pixel size, which decides whether glyphs are
 * rasterised exactly or at a shared size.
 */
#include "engine/render/label.h"

#include "engine/render/draw_list.h"
#include "engine/render/text_layout.h"
#include "engine/render/typeface.h"

namespace ww {
namespace {

constexpr float kSmallestRaster = 6;
constexpr float kLargestRaster = 320;
constexpr float kSmallestRung = 16;

/// Text at rest is rasterised at its real size. While its size changes it makes do with the next power of two.
int RasterSize(float pixels, bool steady) {
  // Text growing through 40 pixels uses the raster of 64, which serves every size above 32 up to
  // 64; at rest it gets 40. Beyond 256 the next power, 512, is clamped to 320.
  const float size = steady ? pixels : std::max(std::exp2(std::ceil(std::log2(pixels))), kSmallestRung);
  return static_cast<int>(std::lround(std::clamp(size, kSmallestRaster, kLargestRaster)));
}

Vec2 Rounded(Vec2 point) { return {std::round(point.x), std::round(point.y)}; }

bool IsUprightAndEven(const Placement& placement) {
  return placement.xAxis.y == 0 && placement.yAxis.x == 0 && placement.xAxis.x > 0 &&
         std::abs(placement.xAxis.x - placement.yAxis.y) < 0.001f * placement.xAxis.x;
}

}  // namespace

Label::Label(std::string text, const TextStyle& style) : text(std::move(text)) { SetStyle(style); }

Label::~Label() = default;

const std::string& Label::Text() const { return text; }

void Label::SetText(std::string_view value) {
  // Setting the same text again, even every frame, costs no new layout.
  if (text == value) return;
  text = value;
  layout.reset();
}

const TextStyle& Label::Style() const { return style; }

void Label::SetStyle(const TextStyle& value) {
  style = value;
  color = style.color;
  layout.reset();
}

Vec2 Label::PreferredSize() const {
  TextStyle unshrunk = style;
  unshrunk.shrink = false;
  return LayOutText(text, unshrunk, object.Size()).size;
}

const TextLayout& Label::Arranged() const {
  if (!layout || arrangedFor != object.Size()) {
    arrangedFor = object.Size();
    layout = std::make_unique<TextLayout>(LayOutText(text, style, arrangedFor));
  }
  return *layout;
}

Rect Label::LocalBounds() const {
  const Rect frame = object.LocalRect();
  const Vec2 size = Arranged().size;
  // The horizontal choices become 0, 0.5 and 1; the vertical ones are turned round, since y points
  // up. Centred text 40 wide in a frame 100 wide starts 30 from its left side.
  const Vec2 share{static_cast<float>(style.align) / 2, 1 - static_cast<float>(style.verticalAlign) / 2};
  const Vec2 corner = frame.min + (frame.Size() - size) * share;
  return {corner, corner + size};
}

void Label::Draw(DrawList& list) const {
  const Paint own = list.PaintOf(*this);
  // Calling `Arranged` here also fills `layout`, which the lines below use directly.
  if (own.color.a <= 0 || Arranged().glyphs.empty()) return;
  const Rect bounds = LocalBounds();
  const Placement block =
      object.WorldPlacement() * Placement::Of({bounds.min.x, bounds.max.y}, 0, {layout->em, layout->em});
  const Vec2 scale = list.PixelsPerUnit(block);
  const float pixels = std::max(scale.x, scale.y);
  // A last size of 0 means not yet drawn, so the first drawing counts as steady and is sharp at
  // once.
  const bool steady = lastPixelSize == 0 || std::abs(pixels - lastPixelSize) < 0.0001f * pixels;
  lastPixelSize = pixels;
  // Written as a negation so that a size that is not a number leaves here as well.
  if (!(pixels >= 1)) return;

  const int size = RasterSize(pixels, steady);
  const auto raster = static_cast<float>(size);
  const bool onPixelGrid = steady && list.IsInInterface() && IsUprightAndEven(block) && std::abs(raster - pixels) < 1;
  const auto placementAt = [&](Vec2 pen) -> Placement {
    // Rounding the origin and the pen apart keeps the gaps between letters the same wherever the
    // label stands.
    if (onPixelGrid) return {.origin = Rounded(block.origin) + Rounded(pen * pixels)};
    return {block.xAxis / raster, block.yAxis / raster, block.Apply(pen)};
  };
  // The label's own colour is that of its plain letters: outlines and tagged letters take only its alpha.
  const auto paintWith = [&](Color ink) {
    return Paint{ink.WithAlpha(ink.a * color.a) * tint * list.GroupColor(), own.blend, own.greyscale};
  };

  if (style.outline > 0) {
    // An outline of 0.1 at a raster of 40 gives 8. The floor of 1 keeps a thin outline from
    // vanishing on small text.
    const int growth = std::max(static_cast<int>(std::lround(2 * style.outline * raster)), 1);
    Paint outline = paintWith(style.outlineColor);
    // It lies under the letters too, and would darken them as they fade.
    outline.color.a *= Clamp01(own.color.a);
    // All outlines go before any letter, so that none covers the letter beside it.
    for (const auto& glyph : layout->glyphs) {
      list.AddGlyph({style.font, glyph.character, size, growth}, placementAt(glyph.pen), outline);
    }
  }
  for (const auto& glyph : layout->glyphs) {
    list.AddGlyph({style.font, glyph.character, size}, placementAt(glyph.pen),
                  glyph.color ? paintWith(*glyph.color) : own);
  }
}

}  // namespace ww
