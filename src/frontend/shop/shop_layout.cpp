/*
 * Lays out the shop screen and wires its focus. Create makes the preview plane, then the tabs,
 * list window, purse, statistics and bubbles, keeping the elements that the screen's logic needs.
 * A tab is filled in two steps: TabButton sets its button, node and badge, and ListWindow its
 * panel. LinkNodes comes last because it needs the tabs' nodes and the panels' items.
 */
#include "frontend/common/menu_support.h"
#include "frontend/common/navigation_button.h"
#include "frontend/shop/main_menu_controller.h"
#include "frontend/shop/player_shop.h"
#include "frontend/shop/shop.h"
#include "frontend/shop/shop_panel.h"
#include "frontend/shop/shop_widgets.h"
#include "mission_ui/widgets/kit.h"

namespace ww {
namespace {

struct TabLook {
  std::string_view name;
  std::string_view textKey;
  std::string_view icon;
};

// Indexed by TabType, so the entries must keep its order. The text key gives the list window's
// title.
constexpr TabLook kTabLooks[] = {
    {"FrontGunsTab", "frontGuns", "WARMACHINE"},
    {"RearGunsTab", "rearGuns", "INCINERATOR"},
    {"PlanesTab", "planes", "TheRedDevil"},
    {"SidekicksTab", "sidekicks", "ZidEdaru"},
};

// The centres fall at -346, -258, -170 and -82, and a width of 84 leaves 4 between tabs.
constexpr Vec2 kFirstTab{-346, 228};
constexpr float kTabPitch = 88;
// In canvas units; Create divides it into world units for the plane.
constexpr Vec2 kPlanePosition{226, 46};

Box Stat(std::string infoKey, Picture icon, float x, Label*& value) {
  return Box("Stat").At({x, 0}).Children({
      kit::Icon(icon, 36).At({-32, 0}).With<InfoItem>(std::move(infoKey)),
      kit::Text("", theme::Display(23, kWhite, Align::kLeft), {58, 30}).At({19, 0}).As(value),
  });
}

}  // namespace

const std::string& Shop::TitleOf(TabType type) { return ShopText(kTabLooks[static_cast<size_t>(type)].textKey); }

Shop& Shop::Create(Box screen) {
  Assembly assembly;
  auto& shop = screen.With<Shop>().Get<Shop>();
  // Made first, since PilotStats stores its labels in the player's captions.
  shop.player = &PlayerShop::Create(kPlanePosition / MainMenuController::kCanvasUnitsPerWorldUnit);
  // onAddCoins is read when the button is pressed, so it can be set after Create returns.
  screen.Children({
      shop.TabButton(TabType::FrontGuns),
      shop.TabButton(TabType::AltGuns),
      shop.TabButton(TabType::Planes),
      shop.TabButton(TabType::Sidekicks),
      shop.ListWindow(),
      BackArrow(shop.arrowButton),
      Purse(shop.coinsText),
      Navigable(Named("AddCoins", kit::IconButton(
                                      "kit/plus", theme::kGreen, [&shop] { shop.onAddCoins(); }, 48)),
                shop.addCoinsButton)
          .At({438, 261}),
      shop.PilotStats(),
      InfoBubble(shop.planeInfoDialogue),
      InfoBubble(shop.lockInfoDialogue),
  });
  shop.LinkNodes();
  return shop;
}

// Click and submit both go to ChangeTab, so the lesson's block covers either. The badge waits
// hidden for SetNotifications.
Box Shop::TabButton(TabType type) {
  const auto index = static_cast<size_t>(type);
  Tab& tab = tabs.at(index);
  Box button = Box(kTabLooks[index].name).At(kFirstTab + Vec2{kTabPitch * static_cast<float>(index), 0}).Size({84, 76});
  Navigable(button.Image("kit/tab", kInactiveTab).As(tab.button).OnClick([this, type] { ChangeTab(type); }), tab.node);
  tab.node->onSubmit = [this, type] { ChangeTab(type); };
  return button.Children({
      kit::Icon(ItemIcon(kTabLooks[index].icon), 62).At({0, 2}),
      kit::FocusRing().As(tab.node->focusRing),
      kit::Icon("kit/badge", 32)
          .At(anchor::kTopRight, {-10, -4})
          .Hidden()
          .As(tab.badge)
          .Children({
              kit::Text("", theme::Display(18), {24, 24}).As(tab.badgeText),
          }),
  });
}

Box Shop::ListWindow() {
  Box window =
      kit::Panel({450, 494})
          .At({-245, -47})
          .Children({
              kit::Text("", theme::Display(26, theme::kBrass), {340, 34}).At(anchor::kTop, {0, -38}).As(panelText),
              Box("Lesson").At({0, -90}).Hidden().As(lesson).Children({
                  Box("Mechanic").At({-120, -132}).Scale(0.62f).Rig("portrait_mechanic", "idle"),
                  Box("Bubble")
                      .At({84, 10})
                      .Size({226, 130})
                      .Image("kit/bubble")
                      .Children({
                          kit::Text(ShopText("lesson"), theme::Prose(23, theme::kInk), {190, 100}),
                      }),
              }),
          });
  // The categories have the numbers of the first three tabs, so number 3, Sidekicks, keeps a null
  // panel. The panels share one position, as ChangeCurrentTab closes the others when it opens one.
  for (auto category : {ButtonCategory::Category1, ButtonCategory::Category2, ButtonCategory::Category3}) {
    ShopPanel& panel = ShopPanel::Create(window, *this, category);
    Box::Of(panel).At(anchor::kTop, {0, -60});
    tabs.at(static_cast<size_t>(category)).panel = &panel;
  }
  return window;
}

// The labels go to the player's own captions, not to Shop. The four figures sit 110 apart, evenly
// about the middle.
Box Shop::PilotStats() {
  PlayerShop::Captions& captions = player->captions;
  return kit::Plate({462, 104})
      .At({238, -238})
      .Children({
          kit::Text("", theme::Display(26, theme::kBrass), {400, 34}).At({0, 25}).As(captions.planeName),
          Box("PilotStats")
              .At({4, -19})
              .Children({
                  Stat("levelInfo", "kit/xp", -165, captions.level),
                  Stat("attackInfo", "kit/attack", -55, captions.attack),
                  Stat("healthInfo", "kit/shield", 55, captions.health),
                  Stat("energyInfo", "kit/energy", 165, captions.energy),
              }),
      });
}

// The root is placed on the element's centre, and the bubble inside it sits 52 higher. Scaled to
// about 56 high, its lower edge clears that centre by about 24.
Box Shop::InfoBubble(Bubble& bubble) {
  return Box("InfoBubble")
      .Hidden()
      .As(bubble.root)
      .Children({
          Box("Bubble")
              .At({0, 52})
              .Size({190, 66})
              .Scale(0.85f)
              .Image("kit/bubble")
              .Children({
                  kit::Text("", theme::Prose(23, theme::kInk), {164, 40}).At({0, 2}).As(bubble.text),
              }),
      });
}

// Down from a tab is left to ChangeCurrentTab, because it depends on which list is open. Init must
// run later, as StartTutorial clears some of the links made here.
void Shop::LinkNodes() {
  NavigationButton::LinkRow({arrowButton, tabs[0].node, tabs[1].node, tabs[2].node, tabs[3].node, addCoinsButton});
  addCoinsButton->onBackSelect = arrowButton;
  for (const Tab& tab : tabs) {
    tab.node->onBackSelect = arrowButton;
    // Sidekicks has its back link by now, and no items to link.
    if (!tab.panel) continue;
    NavigationButton& first = tab.panel->Items().front()->Node();
    first.onUpSelect = tab.node;
    tab.node->onSubmitSelect = &first;
    for (const ShopButton* item : tab.panel->Items()) item->Node().onBackSelect = arrowButton;
  }
}

}  // namespace ww
