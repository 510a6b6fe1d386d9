#include "engine/render/text_layout.h"

#include <bit>
#include <charconv>
#include <limits>

#include "engine/render/typeface.h"

namespace ww {
namespace {

using Glyph = TextLayout::Glyph;

constexpr float kLineHeight = 1.15f;
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestWrappedShare = 0.3f;
/// A rectangle made from the text's own size must hold it, whatever the rounding.
constexpr float kSlack = 1.001f;
constexpr float kNoLimit = std::numeric_limits<float>::infinity();

struct Line {
  size_t begin;
  size_t end;
  float width;
};

/// Takes one UTF-8 character off the front; a malformed one reads as a question mark.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return '?';
  char32_t character = lead & (0x7f >> length);
  for (int taken = 1; taken < length; ++taken) {
    if (text.empty() || (text.front() & 0xc0) != 0x80) return '?';
    character = character << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  return character;
}

/// Takes a colour tag off the front, if one is there.
bool TakeTag(std::string_view& text, std::optional<Color>& color) {
  constexpr std::string_view kOpening = "<color=#";
  constexpr std::string_view kClosing = "</color>";
  constexpr size_t kTagEnd = kOpening.size() + 6;
  if (text.starts_with(kClosing)) {
    color.reset();
    text.remove_prefix(kClosing.size());
    return true;
  }
  if (!text.starts_with(kOpening) || text.size() <= kTagEnd || text[kTagEnd] != '>') return false;
  std::uint32_t rgb = 0;
  if (std::from_chars(&text[kOpening.size()], &text[kTagEnd], rgb, 16).ptr != &text[kTagEnd]) return false;
  color = Color::Hex(rgb);
  text.remove_prefix(kTagEnd + 1);
  return true;
}

std::vector<Glyph> Parse(std::string_view text) {
  std::vector<Glyph> glyphs;
  std::optional<Color> color;
  while (!text.empty()) {
    if (TakeTag(text, color)) continue;
    const char32_t character = TakeCharacter(text);
    if (character != '\r') glyphs.push_back({character == '\t' ? U' ' : character, {}, color});
  }
  return glyphs;
}

/// Sets each pen's x within its line. Lines break at spaces: a word longer than `limit` overflows.
std::vector<Line> BreakLines(std::vector<Glyph>& glyphs, Typeface& typeface, float tracking, float limit) {
  std::vector<Line> lines;
  for (size_t begin = 0; begin <= glyphs.size(); begin = lines.back().end + 1) {
    Line line{begin, begin, 0};
    std::optional<Line> upToLastSpace;
    for (; line.end < glyphs.size() && glyphs[line.end].character != '\n'; ++line.end) {
      Glyph& glyph = glyphs[line.end];
      if (glyph.character == ' ') upToLastSpace = line;
      if (line.end > begin) line.width += tracking + typeface.Kerning(glyphs[line.end - 1].character, glyph.character);
      glyph.pen.x = line.width;
      line.width += typeface.Advance(glyph.character);
      if (line.width > limit && upToLastSpace) {
        line = *upToLastSpace;
        break;
      }
    }
    lines.push_back(line);
  }
  return lines;
}

Vec2 BlockSize(const std::vector<Line>& lines, const TextStyle& style) {
  return {std::ranges::max(lines, {}, &Line::width).width,
          kLineHeight * (1 + static_cast<float>(lines.size() - 1) * style.lineSpacing)};
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 room) {
  TextLayout layout{.glyphs = Parse(text), .em = style.size};
  if (layout.glyphs.empty() || style.size <= 0) return {};

  Typeface& typeface = Typeface::Of(style.font);
  const Vec2 limit{room.x > 0 ? room.x * kSlack : kNoLimit, room.y > 0 ? room.y * kSlack : kNoLimit};
  // Outlined letters stand a little further apart, so that the ink shows between them.
  const float tracking = style.outline * 0.45f;
  std::vector<Line> lines;
  Vec2 block;
  for (;; layout.em *= kShrinkStep) {
    lines = BreakLines(layout.glyphs, typeface, tracking, style.wrap ? limit.x / layout.em : kNoLimit);
    block = BlockSize(lines, style);
    const float fittingEm = std::min(limit.x / block.x, limit.y / block.y);
    if (!style.shrink || fittingEm >= layout.em) break;
    if (!style.wrap || layout.em < style.size * kSmallestWrappedShare) {
      layout.em = fittingEm;
      break;
    }
  }

  // Capitals and digits are centred in their line, since those are what buttons and counters hold.
  float baseline = -(kLineHeight + typeface.CapHeight()) / 2;
  for (const Line& line : lines) {
    const float indent = (block.x - line.width) * static_cast<float>(style.align) / 2;
    for (size_t index = line.begin; index < line.end; ++index) layout.glyphs[index].pen += Vec2{indent, baseline};
    baseline -= kLineHeight * style.lineSpacing;
  }
  std::erase_if(layout.glyphs, [](const Glyph& glyph) { return glyph.character <= ' '; });
  layout.size = block * layout.em;
  return layout;
}

}  // namespace ww
