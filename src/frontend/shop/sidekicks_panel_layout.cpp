/*
 * Builds the sidekick screen and fills the widget pointers through which the rest of
 * `SidekicksPanel` works. `Create` sets up a stage and spotlight outside the canvas, then the
 * screen's children, the small cards and the focus links, and calls `Initialize` last. The
 * builders store their widgets in members through `As`, mostly with empty texts and pictures that
 * are filled in when the screen opens. Focus and submit on a small card lead to `SetSidekick` and
 * `Submit`.
 */
#include "core/data/store_keys.h"
#include "frontend/common/menu_support.h"
#include "frontend/common/navigation_button.h"
#include "frontend/shop/main_menu_controller.h"
#include "frontend/shop/shop_widgets.h"
#include "frontend/shop/sidekicks_panel.h"
#include "mission_ui/widgets/kit.h"
#include "player/sidekicks/sidekick.h"

namespace ww {
namespace {

// Indexed by the kind's value, so the order must follow the enum, and a further kind needs a
// colour here.
constexpr Color kCardColors[] = {Color::Hex(0xffa45c), Color::Hex(0x7fd36b), Color::Hex(0x5fc8f0),
                                 Color::Hex(0xff8fb8), Color::Hex(0x8f8bf5), Color::Hex(0xffd95c)};
constexpr float kCardPitch = 150;
// Shared by the big card, the clone and the recruit's card, so the flight starts and ends on a
// card of equal size.
constexpr Vec2 kCardSize{116, 124};
constexpr float kCardPictureSize = 100;
constexpr Vec2 kRecruitPosition{356, 40};
constexpr Vec2 kStagePosition{66, 72};
constexpr Vec2 kSpotlightPosition{kStagePosition.x, 90};
constexpr float kStageScale = 0.66f;

}  // namespace

Color SidekicksPanel::CardColor(SidekickType kind) { return kCardColors[static_cast<size_t>(kind)]; }

SidekicksPanel& SidekicksPanel::Create(Box screen) {
  Assembly assembly;
  auto& panel = screen.With<SidekicksPanel>().Get<SidekicksPanel>();
  Object& stage = NewObject("SidekickStage");
  // The stage is not a child of the canvas, so its position in canvas units has to be converted to
  // world units.
  stage.SetPosition(kStagePosition / MainMenuController::kCanvasUnitsPerWorldUnit);
  stage.SetScale(kStageScale);
  panel.spotlight = &NewObject("Spotlight").Add<Sprite>("sidekick_backdrop/spotlight");
  panel.spotlight->SetSorting(SortingLayer::kBackground, 1);
  panel.spotlight->SetPosition(kSpotlightPosition / MainMenuController::kCanvasUnitsPerWorldUnit);
  panel.spotlight->object.SetScale(1 / MainMenuController::kCanvasUnitsPerWorldUnit);
  // Stays dark until `ChangeSidekick` puts a kind on show.
  panel.spotlight->SetActive(false);

  NavigationButton* back = nullptr;
  NavigationButton* toShop = nullptr;
  const Callback openShop = [] { MainMenuController::instance->ChangeScreen(MainScreenType::Shop); };
  // Order matters where children overlap, as later ones cover earlier ones: the recruit's card
  // lies on its stand, and the clone passes over both.
  screen.Children({
      BackArrow(back),
      Navigable(Named("ToShop", kit::IconButton("kit/shop", theme::kYellow, openShop, 56)), toShop).At({-364, 260}),
      kit::Heading(ShopText("sidekicks"), 380).At({0, 258}),
      Purse(panel.coinsText).At({376, 258}),
      panel.Offer().At({-286, 48}),
      panel.BigCard().At({-376, 126}),
      panel.RecruitStand().At(kRecruitPosition),
      panel.RecruitCard().At(kRecruitPosition),
      panel.CardClone(),
  });
  for (size_t kind = 0; kind < panel.sidekickButtons.size(); ++kind)
    panel.SmallCard(static_cast<SidekickType>(kind), stage).In(screen);
  // Needs the nodes of all the small cards as well as `back` and `toShop`, which the steps above
  // have filled.
  panel.LinkNodes(back, toShop);
  panel.Initialize();
  return panel;
}

Box SidekicksPanel::SmallCard(SidekickType kind, Object& stage) {
  const auto index = static_cast<size_t>(kind);
  SidekickButton& button = sidekickButtons.at(index);
  // The figure stands on the shared stage rather than in its card, hidden until its kind is shown.
  button.skeleton = &stage.AddChild<Skeleton>("Sidekick", Sidekick::RigOf(kind));
  button.skeleton->SetActive(false);

  // The node is still null here and is looked up at the tap. The reference stays good because the
  // button lies in the panel's own array.
  const Callback select = [&button] { NavigationButton::StartAt(*button.node); };
  // The row is centred on the screen: index 0 lands at -375 and index 5 at 375, with 2.5 as the
  // middle of the six indices.
  Box card = Box(keys::Item(kind)).At({(static_cast<float>(index) - 2.5f) * kCardPitch, -206}).Size({134, 150});
  // A tap just moves the focus; it is `onSelect` that puts the kind on show.
  Navigable(card.Image("kit/card", CardColor(kind)).As(button.card).OnClick(select), button.node);
  button.node->onSelect = [this, kind] { SetSidekick(kind); };
  // Submitting the kind on show buys or equips it. On another card, such as a locked one that
  // focus could not show, it goes through `SetSidekick`, which leaves locked kinds alone.
  button.node->onSubmit = [this, kind] { kind == currentSidekick ? Submit() : SetSidekick(kind); };
  return card.Children({
      kit::Icon(ItemIcon(keys::Item(kind)), 104).At({0, 15}).As(button.portrait),
      kit::Text("", theme::Display(19), {116, 26}).At({0, -52}).As(button.caption),
      Box("Lock").At({0, 12}).Scale(0.42f).Rig("padlock", "idle").As(button.lockSkeleton),
      kit::FocusRing().As(button.node->focusRing),
  });
}

Box SidekicksPanel::BigCard() {
  return Box("BigCard")
      .Size(kCardSize)
      .Rotation(5)
      .Image("kit/card")
      .As(bigCard)
      .Children({
          kit::Icon({}, kCardPictureSize).As(cardImage),
      });
}

// The glow starts invisible, and `PushCard` brings it up when a new recruit lands. It comes before
// the picture so that it shines from behind it.
Box SidekicksPanel::RecruitCard() {
  return Box("Recruit")
      .Size(kCardSize)
      .Image("kit/card")
      .As(recruitCard)
      .Children({
          Box("Glow").Scale(0.9f).Rig("rays", "levelUp3").Alpha(0).As(cardEffectSkeleton),
          kit::Icon({}, kCardPictureSize).As(recruitImage),
      });
}

// The name belongs to the stand and not to the card, so it keeps still while the card pops.
Box SidekicksPanel::RecruitStand() {
  return kit::Panel({196, 240})
      .Children({
          kit::Text(ShopText("recruited"), theme::Display(18, theme::kBrass), {160, 26}).At({0, 86}),
          kit::Text("", theme::Display(24), {150, 32}).At({0, -82}).As(recruitText),
      });
}

// Has no position of its own, since `PushCard` lays it over the big card before each flight.
Box SidekicksPanel::CardClone() {
  return Box("CardClone")
      .Size(kCardSize)
      .Image("kit/card")
      .Hidden()
      .As(cardCloneButton)
      .Children({
          kit::Icon({}, kCardPictureSize).As(cardCloneImage),
      });
}

Box SidekicksPanel::Offer() {
  // The tick and both buttons share this spot, which works because `ShowButtons` never shows the
  // two buttons together.
  constexpr Vec2 kButtonPosition{0, -108};
  return kit::Panel({340, 320})
      .Children({
          kit::Text("", theme::Display(32, theme::kBrass), {170, 44}).At({62, 78}).As(nameText),
          kit::Text("", theme::Prose(23), {284, 84}).At({0, -32}).As(descriptionText),
          // Seen only when neither button covers it.
          kit::Icon("kit/tick", 44).At(kButtonPosition),
          Named("BuySidekick", kit::PushButton({.text = "0",
                                                .icon = "kit/coin",
                                                .color = CustomButton::YELLOW,
                                                .size = {210, 52},
                                                .action = [this] { BuyTapped(); }}))
              .At(kButtonPosition)
              .As(coinsButton),
          Named("EquipSidekick", kit::PushButton({.text = "EQUIP", .size = {210, 52}, .action = [this] { Equip(); }}))
              .At(kButtonPosition)
              .As(normalButton),
      });
}

void SidekicksPanel::LinkNodes(NavigationButton* back, NavigationButton* toShop) {
  std::vector<NavigationButton*> cards;
  for (const SidekickButton& button : sidekickButtons) {
    // Up from any card leads to the shop button, while down from either top button returns to the
    // first card, whichever card the focus came from.
    button.node->onUpSelect = toShop;
    button.node->onBackSelect = back;
    cards.push_back(button.node);
  }
  NavigationButton::LinkRow(cards);
  NavigationButton::LinkRow({back, toShop});
  toShop->onBackSelect = back;
  back->onDownSelect = toShop->onDownSelect = cards.front();
}

}  // namespace ww
