#pragma once

#include <string_view>

#include "engine/engine.h"
#include "mission_ui/widgets/custom_button.h"
#include "mission_ui/widgets/device_hints.h"
#include "mission_ui/widgets/main_menu_button.h"
#include "mission_ui/widgets/theme.h"

// The pieces that screens are made of. Each gives a `Box` to place and fill; the pictures are in "kit.svg".
//
//     kit::Panel({420, 300}).In(canvas).Children({
//         kit::Heading("PAUSED").At(anchor::kTop, {0, -6}),
//         kit::PushButton({.text = "RESUME", .icon = "kit/play", .action = [this] { Resume(); }}).As(resumeButton),
//     });
namespace ww::kit {

/// A window with brass trim. It stops the pointer.
Box Panel(Vec2 size);
/// A small raised surface.
Box Plate(Vec2 size);
/// A sunken surface within a panel.
Box Well(Vec2 size);
/// A title on a red ribbon, 64 high. The label is the child "Title".
Box Heading(std::string_view text, float width = 340);
/// Darkens all behind it, and stops the pointer.
Box Dimmer(float alpha = 0.75f);

/// Text that shrinks to fit `size`.
Box Text(std::string_view text, const TextStyle& style, Vec2 size);
Box Icon(Picture picture, float size);
/// An icon with a number to its right, `size` in all.
Box Counter(Picture icon, Label*& number, Vec2 size, Color color = kWhite);
/// A track 24 high; set `fill->fillAmount`.
Box Bar(float width, Color color, Image*& fill);
/// A keyboard key with its legend, 34 high.
Box Keycap(std::string_view legend);

struct ButtonLook {
  std::string_view text = {};
  /// Left of the text.
  Picture icon = {};
  Color color = theme::kGreen;
  /// Of the face; the base shows below it. The lettering is sized to suit.
  Vec2 size{200, 52};
  Callback action = {};
};

/// A chunky `CustomButton`. It has both labels, so it also serves as a switch.
Box PushButton(ButtonLook look);
/// A square `CustomButton` with only an icon.
Box IconButton(Picture icon, Color color, Callback action = {}, float size = 52);
/// A `CustomButton` that shows a key or a pad's button and can bob for attention. It takes no pointer.
Box GlyphButton(Box glyph);
/// A `MainMenuButton`: one text row of a `BaseMenu`.
Box MenuRow(std::string_view text = {}, Vec2 size = {340, 52});
/// The glowing ring round whatever is selected: a hidden child to add to it.
Box FocusRing();

}  // namespace ww::kit
