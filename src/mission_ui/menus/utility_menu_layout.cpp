/*
 * Builds the briefing screen as a tree of boxes, and the control help with one row for each kind
 * of device. `As` hands the built parts to fields of the components, so the code that runs the
 * screen can use them without searching. The cards and the start button fill two containers in the
 * same place, of which one is shown. The rigs run on unscaled time, because the game is slowed
 * while the screen is up.
 */
#include "core/data/game_data.h"
#include "mission_ui/dialogue/portraits.h"
#include "mission_ui/menus/utility_menu.h"
#include "mission_ui/widgets/kit.h"

namespace ww {
namespace {

constexpr float kPreviewScale = 27;
constexpr float kRaiderScale = 20;
// Cards are 216 wide, which leaves 34 between neighbours. All three span 2 * 250 + 216 = 716 of
// the panel's 830.
constexpr float kCardSpacing = 250;
constexpr float kRaysSpeed = 2.0f / 3;

// `skin` is both the name of the box, by which UtilityMenu looks the card up, and the skin of its
// badge. Renaming one therefore affects the other. The label stays empty until the screen opens.
Box DifficultyCard(std::string_view skin, Color color) {
  Box card = Box(skin).Size({216, 240}).With<CustomButton>();
  CustomButton& button = card.Get<CustomButton>();
  card.As(button.parent)
      .Children({
          kit::FocusRing().As(button.focusRing),
          Box("Card").Stretch().Image("kit/card", color).As(button.mainImage),
          Box("Badge").At({0, 30}).Scale(0.86f).Rig("difficulty_badge").As(button.skeletonObject),
          kit::Text("", theme::Display(30), {190, 36}).At({0, -46}).As(button.defaultLabel),
          DifficultyRewardStats::Build().At({0, -89}),
      });
  button.isSkeletonButton = true;
  button.skeletonObject->SetSkin(skin);
  // On game time the badge would crawl at the slowed speed of the scene.
  button.skeletonObject->unscaledTime = true;
  return card;
}

/// A plane that flies on while the game waits.
Box Onlooker(std::string_view rig, std::string_view animation) {
  Box plane = Box("Onlooker").Rig(rig, animation);
  plane.Get<Skeleton>().unscaledTime = true;
  return plane;
}

/// A glyph with what it does written below.
Box Control(float x, Box glyph, std::string_view textKey, float width = 96) {
  return Box("Control").At({x, 0}).Children({
      glyph.At({0, 12}),
      kit::Text(MenuText("Controls", textKey), theme::Display(18, theme::kLilac), {width, 20}).At({0, -20}),
  });
}

Box Control(float x, Box glyph, std::string_view textKey, Label*& label) {
  Box control = Control(x, glyph, textKey);
  // Relies on Control putting the text last among its children; anything added after it there
  // would be taken for the label.
  label = control.Get().Children().back()->Get<Label>();
  return control;
}

/// A small copy of one of the controls that touch play puts on the screen, so that it is known again there.
Box TouchGlyph(Picture face, float size = 40) { return Box("Glyph").Size({size, size}).Image(face); }

Box TouchStick() { return TouchGlyph("controls/moveRing", 42).Children({TouchGlyph("controls/moveKnob", 20)}); }

Box TouchSpecial() { return TouchGlyph("controls/special").Children({kit::Icon("kit/star", 24)}); }

/// What Escape does, and whether there is a dash or a special yet, depend on the mission: that part is set later.
Box ControlHelp(Label*& escapeLabel, std::array<Object*, 3>& dashHelp, std::array<Object*, 3>& specialHelp) {
  // In both arrays index 0 is the keyboard, 1 the pad and 2 touch. Each dash and special must be a
  // direct child of its row, since the spreading takes an entry's parent for the row. It also
  // keeps the outer positions: without its special, the pad row's other three move to -270, 0 and
  // 270.
  Box keyboard =
      Box("Keyboard")
          .Children({
              Control(-282, kit::MovementKeys(), "fly"),
              Control(-140, kit::Icon("kit/mouse", 36), "aim"),
              Control(
                  -10,
                  Box("Fire").Children({kit::Icon("kit/mouseLeft", 36).At({-46, 0}), kit::Keycap("Space").At({16, 0})}),
                  "shoot"),
              Control(116, kit::Icon("kit/mouseRight", 36), "dash").As(dashHelp[0]),
              Control(214, kit::Keycap("V"), "special").As(specialHelp[0]),
              Control(316, kit::Keycap("Esc"), "pause", escapeLabel),
          });
  Box pad = Box("Pad").Children({
      Control(-270, kit::Icon("kit/padStick", 38), "fly"),
      Control(-90, kit::PadGlyph("kit/padA", "kit/padCross"), "shoot"),
      Control(90, kit::PadGlyph("kit/padLT", "kit/padL2"), "dash").As(dashHelp[1]),
      Control(270, kit::PadGlyph("kit/padY", "kit/padTriangle"), "special").As(specialHelp[1]),
  });
  // Left thumb on the left, right thumb on the right, as on the screen.
  Box touch = Box("Touch").Children({
      Control(-264, TouchStick(), "touchFly", 180),
      Control(-50, TouchGlyph("controls/shoot"), "touchShoot", 180),
      Control(150, TouchGlyph("controls/dash"), "dash").As(dashHelp[2]),
      Control(280, TouchSpecial(), "special").As(specialHelp[2]),
  });
  return kit::Well({756, 76}).Children({kit::ByDevice(keyboard, pad, touch)});
}

}  // namespace

Box DifficultyRewardStats::Build() {
  Box badge = kit::Well({196, 40}).With<DifficultyRewardStats>();
  // The component has to exist before the children are made, because the counters write their
  // labels into its fields.
  DifficultyRewardStats& stats = badge.Get<DifficultyRewardStats>();
  return badge.Children({
      kit::Counter("kit/coin", stats.coinsLabel, {86, 25}, theme::kBrass).At({-45, 0}),
      kit::Counter("kit/xp", stats.xpLabel, {86, 25}).At({47, 0}),
  });
}

UtilityMenu& UtilityMenu::Create(ObjectRef canvas) {
  Assembly assembly;
  // Hung on the canvas beside the panel, not inside it, so it can fade in place while the panel
  // slides down and is switched off. Both stay hidden until UtilityMenu::Init.
  Box overlay = kit::Dimmer().In(canvas).Hidden();
  Box screen = kit::Panel({830, 500}).In(canvas).At({0, -14}).With<UtilityMenu>().Hidden();
  UtilityMenu& menu = screen.Get<UtilityMenu>();
  overlay.As(menu.blackOverlay);

  Box heading = kit::Heading("", 600).At(anchor::kTop, {0, -4});
  // The heading brings its own label, which is fetched here so that Init can write the mission's
  // title into it.
  menu.title = heading.Get().GetInChildren<Label>();
  // Shares a container with the cards, which is why ShowSelection can copy a card's local position
  // straight to the rays.
  Box rays = Box("Rays").Scale(1.4f).Rig("rays", "levelUp3").As(menu.rays);
  rays.Get<Skeleton>().unscaledTime = true;
  rays.Get<Skeleton>().timeScale = kRaysSpeed;
  Box mentor = portraits::Face(portraits::kMerlin, 106).At({0, 50});
  mentor.Get().GetInChildren<Skeleton>()->unscaledTime = true;

  // NoChoice is what shows by default, and CreateDifficultyButtons swaps the two containers. The
  // start button lies inside NoChoice, so it disappears along with it when there are cards. The
  // negative x scale mirrors the enemy plane.
  screen.Children({
      Box("Difficulties")
          .At({0, 4})
          .As(menu.difficultyButtonsContainer)
          .Hidden()
          .Children({
              rays,
              DifficultyCard("easy", Color::Hex(0x4fae62)).At({-kCardSpacing, 0}),
              DifficultyCard("medium", Color::Hex(0x3f86d9)),
              DifficultyCard("hard", Color::Hex(0xc23a55)).At({kCardSpacing, 0}),
          }),
      Box("NoChoice")
          .At({0, 4})
          .As(menu.noChoiceContainer)
          .Children({
              Onlooker("hero_plane", "flying1").At({-250, 10}).Scale(kPreviewScale),
              Onlooker("enemy_plane", "idle").At({256, 20}).Scale({-kRaiderScale, kRaiderScale}),
              Box("Medallion").At({0, 56}).Size({168, 168}).Image("kit/medallion"),
              mentor,
              kit::PushButton({.text = MenuText("Controls", "start"), .icon = "kit/play", .size = {280, 68}})
                  .At({0, -82})
                  .As(menu.exitButton),
          }),
      kit::Text("", theme::Prose(21), {740, 56}).At({0, 178}).As(menu.briefing),
      heading,
      ControlHelp(menu.escapeLabel, menu.dashHelp, menu.specialHelp).At({0, -182}),
  });
  return menu;
}

}  // namespace ww
