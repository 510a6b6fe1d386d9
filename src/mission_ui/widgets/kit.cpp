/*
 * Builds the pieces of a screen as `Box` trees for the caller to place. `As` stores a pointer to a
 * built part in a component's field or in the caller's variable, which is how a `CustomButton` or
 * `MainMenuButton` comes to know its own images and labels. `PushButton` and `IconButton` share
 * `ButtonBody`, which makes and binds the layers, and then add their lettering or icon to the
 * bound face.
 */
#include "mission_ui/widgets/kit.h"

namespace ww::kit {
namespace {

/// How much of a button's base shows below its face.
constexpr float kButtonDepth = 8;
constexpr float kFocusMargin = 13;

/// The layers of a button, without what is written on its face.
Box ButtonBody(std::string_view name, Vec2 size, Color color, Callback action) {
  Box box = Box(name).Size(size).Group().With<CustomButton>();
  CustomButton& button = box.Get<CustomButton>();
  const Vec2 below{0, -kButtonDepth};
  // The ring must clear both the face and the base that hangs 8 below it. Stretched by 13 + 4 = 17
  // up and down and then lowered by 4, it reaches 13 above the face and 21 below, which is 13 past
  // the base.
  box.As(button.greyScaleShader)
      .Children({
          FocusRing().As(button.focusRing).Stretch({-kFocusMargin, -kFocusMargin - kButtonDepth / 2}).At(below / 2),
          Box("Shadow").Stretch().At(below).Image("kit/buttonBase", theme::kInk),
          Box("Base").Stretch().At(below).Image("kit/buttonBase").As(button.baseImage),
          Box("Face")
              .Stretch()
              .Image("kit/button")
              .As(button.mainImage)
              .Children({
                  Box("Gloss").Anchors({0, 1}, {1, 1}).Size({-12, 16}).At({0, -13}).Image("kit/buttonGloss"),
              }),
      });
  button.SetButtonColor(color);
  button.defaultAction = std::move(action);
  return box;
}

}  // namespace

Box Panel(Vec2 size) { return Box("Panel").Size(size).Image("kit/panel").Blocker(); }

Box Plate(Vec2 size) { return Box("Plate").Size(size).Image("kit/plate"); }

Box Well(Vec2 size) { return Box("Well").Size(size).Image("kit/well"); }

Box Heading(std::string_view text, float width) {
  return Box("Heading")
      .Size({width, 64})
      .Image("kit/ribbon")
      .Children({
          Box("Title").At({0, 5}).Size({width - 84, 38}).Text(text, theme::Display(28)),
      });
}

Box Dimmer(float alpha) { return Box("Dimmer").Stretch().Fill(theme::kNight.WithAlpha(alpha)).Blocker(); }

Box Text(std::string_view text, const TextStyle& style, Vec2 size) { return Box("Text").Size(size).Text(text, style); }

Box Icon(Picture picture, float size) { return Box("Icon").Size({size, size}).Icon(picture); }

// The icon is a square as high as the counter, and the number takes what is left after a gap of 6:
// at 120 by 40 the icon is 40 wide and the number has 74.
Box Counter(Picture icon, Label*& number, Vec2 size, Color color) {
  const Vec2 room{size.x - size.y - 6, size.y};
  return Box("Counter").Size(size).Children({
      Icon(icon, size.y).At(anchor::kLeft, {size.y / 2, 0}),
      Text("", theme::Display(size.y * 0.78f, color, Align::kLeft), room)
          .At(anchor::kRight, {-room.x / 2, 0})
          .As(number),
  });
}

Box Bar(float width, Color color, Image*& fill) {
  return Box("Bar")
      .Size({width, 24})
      .Image("kit/barTrack")
      .Children({
          Box("Fill").Stretch({4, 4}).Image("kit/barFill", color).As(fill),
      });
}

Box Keycap(std::string_view legend) {
  // Each letter after the first adds 10: "W" is 34 wide, "Enter" 34 + 40 = 74.
  const float width = 34 + 10 * static_cast<float>(legend.size() - 1);
  const TextStyle style{.size = legend.size() > 1 ? 15.0f : 18.0f, .color = theme::kInk};
  return Box("Key").Size({width, 34}).Image("kit/key").Children({Text(legend, style, {width - 10, 22}).At({0, 3})});
}

Box PushButton(ButtonLook look) {
  // Only the action is moved out of `look`; its size, text and icon are still read below.
  Box box = ButtonBody("Button", look.size, look.color, std::move(look.action));
  CustomButton& button = box.Get<CustomButton>();
  const float iconSize = look.size.y * 0.66f;
  const float indent = look.icon ? iconSize + 10 : 0;
  // At 200 by 52 with an icon, `iconSize` is 34.32 and `indent` 44.32, which leaves 127.68 for the
  // text. Shifting the text by half the indent keeps 14 free on its right; without an icon it is
  // centred.
  const Vec2 room{look.size.x - indent - 28, look.size.y - 14};
  const TextStyle style = theme::Display(look.size.y * 0.44f);
  Box face = Box::Of(button.mainImage);
  face.Children({
      Text(look.text, style, room).At({indent / 2, 1}).As(button.defaultLabel),
      Text("", style, room).At({indent / 2, 1}).As(button.offLabel).Hidden(),
  });
  if (look.icon) {
    Icon(look.icon, iconSize).In(face).At(anchor::kLeft, {13 + iconSize / 2, 1}).As(button.topImage);
  }
  return box;
}

Box IconButton(Picture icon, Color color, Callback action, float size) {
  Box box = ButtonBody("IconButton", {size, size}, color, std::move(action));
  CustomButton& button = box.Get<CustomButton>();
  Icon(icon, size * 0.62f).In(button.mainImage).At({0, 1}).As(button.topImage);
  return box;
}

// The glyph itself is bound as the face, so whatever moves the face moves the glyph. No label,
// base or ring is bound, and those pointers stay null.
Box GlyphButton(Box glyph) {
  Box box = Box("Glyph").With<CustomButton>().Children({glyph});
  glyph.As(box.Get<CustomButton>().mainImage);
  return box;
}

Box MenuRow(std::string_view text, Vec2 size) {
  Box box = Box("Row").Size(size).With<MainMenuButton>();
  MainMenuButton& row = box.Get<MainMenuButton>();
  return box.Children({
      FocusRing().As(row.focusRing),
      Box("Plate").Stretch().Image("kit/plate"),
      Text(text, theme::Display(size.y * 0.5f), size - Vec2{44, 12}).As(row.mainLabel),
  });
}

Box FocusRing() { return Box("Focus").Stretch({-kFocusMargin, -kFocusMargin}).Image("kit/focus").Hidden(); }

}  // namespace ww::kit
