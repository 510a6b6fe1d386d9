#pragma once

#include <string>

#include "engine/render/graphic.h"

namespace ww {

struct TextLayout;

enum class Font : std::uint8_t { kHeading, kSpeech };
enum class Align : std::uint8_t { kLeft, kCentre, kRight };
enum class VerticalAlign : std::uint8_t { kTop, kMiddle, kBottom };

struct TextStyle {
  Font font = Font::kHeading;
  /// The em, in the object's own units.
  float size = 24;
  Color color = kWhite;
  /// Thickness as a share of the size; 0 is none.
  float outline = 0;
  Color outlineColor = Color::Hex(0x24163a);
  Align align = Align::kCentre;
  VerticalAlign verticalAlign = VerticalAlign::kMiddle;
  /// Breaks lines at the width of the object's rectangle.
  bool wrap = false;
  /// Made smaller where it would not fit the rectangle; a side of length 0 sets no limit.
  bool shrink = true;
  float lineSpacing = 1;
};

/// UTF-8 text, aligned in its object's rectangle (or about its origin when it has none), in the world or the
/// interface. Knows "\n", "<color=#22FF00>...</color>" and the heart "♥". The style's colour becomes `color`.
class Label : public Graphic {
 public:
  explicit Label(std::string text = {}, const TextStyle& style = {});
  ~Label() override;

  const std::string& Text() const;
  void SetText(std::string_view text);
  const TextStyle& Style() const;
  void SetStyle(const TextStyle& style);
  /// The size that the text needs, unshrunk: wrapped at the present width if the style wraps.
  Vec2 PreferredSize() const;

  Rect LocalBounds() const override;
  void Draw(DrawList& list) const override;

 private:
  /// Laid out anew when the text, the style or the rectangle has changed.
  const TextLayout& Arranged() const;

  std::string text;
  TextStyle style;
  mutable std::unique_ptr<TextLayout> layout;
  mutable Vec2 arrangedFor;
  mutable float lastPixelSize = 0;
};

}  // namespace ww
