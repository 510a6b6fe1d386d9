#pragma once

#include "engine/engine.h"

// The colours and text styles of every screen.
namespace ww::theme {

inline constexpr Color kInk = Color::Hex(0x24163a);
inline constexpr Color kNight = Color::Hex(0x140b26);
inline constexpr Color kCream = Color::Hex(0xfff7e0);
inline constexpr Color kBrass = Color::Hex(0xffd23f);
inline constexpr Color kTeal = Color::Hex(0x3fe0c5);
inline constexpr Color kLilac = Color::Hex(0xcdbff5);

// Faces of buttons.
inline constexpr Color kBlue = Color::Hex(0x3aa6f5);
inline constexpr Color kGreen = Color::Hex(0x5fd24e);
inline constexpr Color kYellow = Color::Hex(0xffb92e);
inline constexpr Color kRed = Color::Hex(0xf5504a);
inline constexpr Color kMutedGreen = Color::Hex(0x6f9f78);
inline constexpr Color kPurple = Color::Hex(0x8f6be8);

/// Outlined capitals and numbers, which read on anything.
constexpr TextStyle Display(float size, Color color = kWhite, Align align = Align::kCentre) {
  return {.font = Font::kHeading, .size = size, .color = color, .outline = 0.12f, .align = align};
}

/// Wrapped sentences: cream on a panel, `kInk` in a speech bubble.
constexpr TextStyle Prose(float size, Color color = kCream, Align align = Align::kCentre) {
  return {.font = Font::kSpeech, .size = size, .color = color, .align = align, .wrap = true};
}

}  // namespace ww::theme
