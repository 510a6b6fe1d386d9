/*
 * Builds the end screen's widgets and stores pointers to them for the rest of the class. Create
 * makes the hidden root with a backdrop, an empty layout holder, the button row and a fade, then
 * attaches the two unlock managers. BuildLayout is a separate, later step, because it reads the
 * mission's result from globals to choose the title and the picture, and to decide whether there
 * is a chest. What it builds starts mostly at scale zero or transparent, so the parts can be
 * brought in one after another.
 */
#include "core/data/game_data.h"
#include "core/globals.h"
#include "engine/render/foresight.h"
#include "mission_ui/dialogue/portraits.h"
#include "mission_ui/ending/game_over_mobile.h"
#include "mission_ui/ending/side_kick_unlock_manager.h"
#include "mission_ui/ending/unlock_manager.h"
#include "mission_ui/ending/xp_bar.h"
#include "mission_ui/widgets/kit.h"

namespace ww {
namespace {

// The outcome picture and the chest share this spot beside the report. Both start at scale zero,
// so one can give way to the other in place.
constexpr Vec2 kStage{232, 14};
constexpr Vec2 kButtonSize{270, 60};
constexpr float kRowWidth = 350;

const std::string& Word(std::string_view key) { return MenuText("EndScreen", key); }

/// A line of the report: an icon, what it counts, and the figure at the right.
Box ReportRow(Box icon, std::string_view caption, Label*& figure, Color color = kWhite) {
  // The caption is 150 wide around -40 and so ends at 35; the figure is 120 wide around 100 and so
  // starts at 40. Widening either makes them meet. `figure` is a reference to the caller's
  // pointer, which As fills in, so the number can be set later.
  return kit::Well({kRowWidth, 50})
      .Children({
          icon.At(anchor::kLeft, {30, 0}),
          kit::Text(caption, theme::Display(20, theme::kLilac, Align::kLeft), {150, 28}).At({-40, 0}),
          kit::Text("", theme::Display(28, color, Align::kRight), {120, 34}).At({100, 0}).As(figure),
      });
}

// Stars are numbered from left to right, and those up to `earned` are filled: with 2, the first
// and second are bright and the third is empty.
Box Stars(int earned) {
  const auto star = [earned](int number, float size) {
    return kit::Icon(number <= earned ? "kit/star" : "kit/starEmpty", size);
  };
  return Box("Stars").Children(
      {star(1, 62).At({-68, 10}).Rotation(14), star(3, 62).At({68, 10}).Rotation(-14), star(2, 76)});
}

}  // namespace

GameOverMobile& GameOverMobile::Create(ObjectRef parent) {
  Assembly assembly;
  Box box = Box("EndScreen").In(parent).Stretch().Blocker().With<GameOverMobile>().Hidden();
  // The component has to exist before the children are built, since their As calls write into its
  // fields.
  GameOverMobile& screen = box.Get<GameOverMobile>();
  box.Children({
      Box("Backdrop").Rig("end_backdrop").Alpha(0).As(screen.bgLayer),
      Box("Layout").As(screen.layoutParent),
      screen.BuildButtons(),
      Box("Fade").Stretch().Fill(theme::kNight.WithAlpha(0)).As(screen.fadeLayer),
  });
  // The report is laid out as the mission ends.
  for (const std::string_view rig : {"reward_coin", "chest", "xp_badge"}) ForeseeRig(rig);
  // Both managers are attached after the children above, so they follow the layout and the fade
  // among the siblings.
  screen.unlockManager = &UnlockManager::Create(box);
  screen.sideKickUnlockManager = &SideKickUnlockManager::Create(box);
  return screen;
}

Box GameOverMobile::BuildButtons() {
  // Binds a member function to this screen. The captured pointer is good only as long as the
  // screen exists.
  const auto button = [this](std::string_view text, Picture icon, Color color, void (GameOverMobile::*action)()) {
    return kit::PushButton({text, icon, color, kButtonSize, [this, action] { (this->*action)(); }});
  };
  Box row =
      Box("Buttons")
          .At({0, -226})
          .As(buttonsContainer)
          .Hidden()
          .Children({
              button(MenuText("MapMenu", "shopButton"), "kit/shop", CustomButton::BLUE, &GameOverMobile::ShopCallback)
                  .As(shopButton),
              button(MenuText("MapMenu", "headQuarters"), "kit/home", CustomButton::YELLOW,
                     &GameOverMobile::MapCallback)
                  .As(hqButton),
              button(MenuText("Mainmenu", "nextMission"), "kit/next", CustomButton::YELLOW,
                     &GameOverMobile::NextMissionCallBack)
                  .As(nextMissionButton),
              button(MenuText("PauseMenu", "retryButton"), "kit/retry", CustomButton::GREEN,
                     &GameOverMobile::PlayCallback)
                  .As(retryButton),
          });
  // A second caption for the retry button that copies the style, size and place of the default
  // one, so that either can stand in for the other. It must come after the row is built, when As
  // has set retryButton.
  kit::Text(Word("retryForHeart"), retryButton->defaultLabel->Style(), retryButton->defaultLabel->object.Size())
      .In(retryButton->mainImage)
      .At(retryButton->defaultLabel->object.LocalPosition())
      .As(retryButtonHeartLabel)
      .Hidden();
  return row;
}

// Call it once the result and isBossMenu are settled, as both are read here and not watched
// afterwards. It adds to layoutParent without emptying it, so a second call would stack another
// layout on the first.
void GameOverMobile::BuildLayout() {
  Assembly assembly;
  const bool won = globals.isMissionComplete;
  // Four titles are possible: a win gives "bossDefeated" or "missionComplete", a loss "defeated"
  // or "missionFailed". The loss is worked out apart because its boss title comes from the table
  // "MapMenu", not "EndScreen".
  const std::string& lostTitle = isBossMenu ? MenuText("MapMenu", "defeated") : Word("missionFailed");
  const std::string& title = won ? Word(isBossMenu ? "bossDefeated" : "missionComplete") : lostTitle;
  Box::Of(layoutParent)
      .Children({
          BuildOutcome().At(kStage).Scale(0).As(outcomePicture),
          BuildReport().At({-200, 14}),
          kit::Heading(title, 460).At({0, 240}).Scale(1.15f),
      });
  // On a loss no chest is built, and chestStage, chest and chestButton are not set here.
  if (won) BuildChest().In(layoutParent).At(kStage);
}

// The figures, the coins row and the XP bar each have a group of their own at alpha 0, so each can
// be faded in by itself. The three rows stand 57 apart and are 50 high, which leaves 7 between
// them.
Box GameOverMobile::BuildReport() {
  return kit::Panel({420, 350})
      .Children({
          Box("Figures")
              .Group(0)
              .As(objectContainer)
              .Children({
                  kit::Text("", theme::Display(26, theme::kBrass), {kRowWidth - 16, 36}).At({0, 132}).As(descLabel),
                  ReportRow(kit::Icon("kit/flag", 34), Word("objective"), progressLabel).At({0, 80}),
                  ReportRow(kit::Icon("kit/kills", 34), Word("kills"), killsLabel).At({0, 23}),
              }),
          ReportRow(Box("Coin").Scale(0.82f).Rig("reward_coin").As(coin), Word("coins"), coinsLabel, theme::kBrass)
              .At({0, -34})
              .Group(0)
              .As(coinsRow),
          XPBar::Build(kRowWidth - 10).At({0, -104}).As(xpbar),
      });
}

// The boss gloating over its victory, or else the pilot, glad or glum.
Box GameOverMobile::BuildOutcome() {
  const bool won = globals.isMissionComplete;
  // The boss appears only if all three conditions hold. An event without a portrait gives an empty
  // name and falls through to the sad pilot, so no rig is asked for under an empty name.
  if (const std::string_view boss = portraits::OfEvent(Save().currentEvent); isBossMenu && !won && !boss.empty()) {
    return Box("Boss").Children({
        Box("Glow").Size({460, 460}).Image("kit/glow", theme::kRed),
        Box("Portrait").At({0, -128}).Rig(boss, "gloat"),
        kit::Plate({340, 60}).At({0, -145}).Children({kit::Text(Word("bossAdvice"), theme::Prose(19), {312, 48})}),
    });
  }
  Box pilot = Box("Pilot").Children({
      Box("Medallion").At({0, 16}).Size({250, 250}).Image("kit/medallion", won ? kWhite : theme::kLilac),
      portraits::Face(portraits::kPlayer, 176, won ? "faceHappy" : "faceSad").At({0, 8}),
  });
  // On a win the stars take the place below the medallion where a loss has its advice.
  if (won) return pilot.Children({Stars(ByDifficulty(1, 2, 3)).At({0, -116})});
  return pilot.Children(
      {kit::Plate({340, 60}).At({0, -145}).Children({kit::Text(Word("advice"), theme::Prose(19), {312, 48})})});
}

// The stage starts both hidden and at scale zero, so it must be activated and scaled up to be
// seen. The button is hidden separately and has to be activated as well before the chest can be
// clicked.
Box GameOverMobile::BuildChest() {
  return Box("Reward")
      .Scale(0)
      .As(chestStage)
      .Hidden()
      .Children({
          Box("Rays").Scale(1.35f).Rig("rays", "levelUp3"),
          Box("Chest").Scale(1.15f).Rig("chest").As(chest),
          Box("ChestButton")
              .Size({340, 340})
              .OnClick([this] { ChestButtonCall(); })
              .As(chestButton)
              .Hidden()
              .Children({
                  kit::Plate({260, 54}).At({0, -146}).Children({
                      kit::SubmitGlyph().At({-56, 0}).Scale(0.9f),
                      kit::Text(Word("open"), theme::Display(24, theme::kBrass), {110, 30}).At({38, 0}),
                  }),
              }),
      });
}

}  // namespace ww
