/*
 * Runs the shop screen once it is laid out: switches tabs, steers focus, drives the preview plane
 * and keeps the player inside the first lesson. Init starts a visit on the front guns and
 * ChangeTab answers the player, both through ChangeCurrentTab. Coins and badge counts are copied
 * into labels, so UpdateCoins and SetNotifications must be called again after a change.
 */
#include "frontend/shop/shop.h"

#include "core/audio_manager.h"
#include "core/data/game_data.h"
#include "core/globals.h"
#include "frontend/common/menu_support.h"
#include "frontend/common/navigation_button.h"
#include "frontend/shop/main_menu_controller.h"
#include "frontend/shop/player_shop.h"
#include "frontend/shop/shop_panel.h"
#include "frontend/shop/shop_widgets.h"
#include "frontend/shop/sidekicks_panel.h"
#include "mission_ui/widgets/theme.h"

namespace ww {

void Shop::OnEnable() { PlayMusicIfAllowed(Track::shopMusic, 1); }

// InitShopPanels follows ChangeCurrentTab and puts the three menus outright into the state it
// asked for. The tutorial flag is cleared once read, even if the lesson cannot start.
void Shop::Init() {
  player->SetActive(true);
  ChangeCurrentTab(TabType::FrontGuns);
  InitShopPanels();
  player->StartShooting();
  UpdateCoins();

  ShopButton& firstGun = *TabOf(TabType::FrontGuns).panel->Items().front();
  NavigationButton::StartAt(firstGun.Node());
  // The lesson ends only with its purchase, so it must not begin unless that can be made.
  if (std::exchange(globals.shopTutorial, false) && firstGun.CanAffordUpgrade()) StartTutorial();
}

void Shop::InitShopPanels() const {
  for (TabType type : {TabType::AltGuns, TabType::Planes}) TabOf(type).panel->object.Get<Menu>()->CloseImmediately();
  TabOf(TabType::FrontGuns).panel->object.Get<Menu>()->OpenImmediately();
}

// Cuts the first gun's links to its neighbours and shuts the tabs. Nothing here undoes this:
// BuyItem ends the lesson by loading the main menu.
void Shop::StartTutorial() {
  isTutorial = true;
  lesson->SetActive(true);
  ShopPanel& frontGuns = *TabOf(TabType::FrontGuns).panel;
  frontGuns.DisableButtons(0);
  NavigationButton& firstGun = frontGuns.Items().front()->Node();
  firstGun.onUpSelect = firstGun.onDownSelect = firstGun.onBackSelect = nullptr;
  arrowButton->SetActive(false);
  addCoinsButton->SetActive(false);
  for (const Tab& tab : tabs) {
    tab.node->SetEnabled(false);
    tab.node->object.Get<Button>()->interactable = false;
    // Scaled away, not deactivated, because a later SetNotifications could activate it again.
    tab.badge->SetScale(0);
  }
}

void Shop::StopPlayerShoot() const {
  player->StopShooting();
  player->SetActive(false);
}

Vec2 Shop::GetPlayerPosition() const { return player->Position(); }

// Clears the badge even if the tab is already open. Sidekicks must return early, as it has no
// panel for ChangeCurrentTab to open.
void Shop::ChangeTab(TabType tab) {
  if (isTutorial) return;
  TabOf(tab).badge->SetActive(false);
  if (tab == TabType::Sidekicks) return MainMenuController::instance->ChangeScreen(MainScreenType::Sidekick);
  if (tab == currentTab) return;
  PlayMenuSound("click");
  ChangeCurrentTab(tab);
}

// Runs in full even for the tab already open, which Init relies on. The panel needs at least one
// item, since front() on an empty list is undefined.
void Shop::ChangeCurrentTab(TabType tab) {
  currentTab = tab;
  const Tab& chosen = TabOf(tab);
  NavigationButton& firstItem = chosen.panel->Items().front()->Node();
  for (const Tab& other : tabs) {
    other.button->color = &other == &chosen ? theme::kYellow : kInactiveTab;
    other.node->onDownSelect = &firstItem;
    if (other.panel && &other != &chosen) other.panel->object.Get<Menu>()->ClosePanel();
  }
  arrowButton->onDownSelect = addCoinsButton->onDownSelect = &firstItem;
  chosen.panel->ResetShopPanel();
  chosen.panel->object.Get<Menu>()->OpenPanel();
  panelText->SetText(TitleOf(tab));

  player->ResetFrontGun();
  player->ResetPlane();
  player->ResetRearGun();
}

void Shop::UpdateCoins() const { coinsText->SetText(std::to_string(Save().coins)); }

// Front guns are not counted, so their badge stays hidden as built.
void Shop::SetNotifications() const {
  const auto show = [this](TabType type, int count) {
    TabOf(type).badge->SetActive(count > 0);
    TabOf(type).badgeText->SetText(std::to_string(count));
  };
  for (TabType type : {TabType::AltGuns, TabType::Planes}) show(type, TabOf(type).panel->CheckUnlockedItems());
  show(TabType::Sidekicks, MainMenuController::instance->sidekicksMenu->CheckUnlockedSidekicks());
}

// The row's index becomes the enum value, so both must keep one order.
void Shop::SelectItem(int itemIndex) const {
  if (currentTab == TabType::FrontGuns) player->SelectFrontGun(static_cast<FrontGunType>(itemIndex));
  if (currentTab == TabType::AltGuns) player->SelectRearGun(static_cast<RearGunType>(itemIndex));
  if (currentTab == TabType::Planes) player->SelectPlane(static_cast<PlaneType>(itemIndex));
}

bool Shop::CheckEquippedItem(int itemIndex) const {
  return player->CheckEquippedItem(static_cast<int>(currentTab), itemIndex);
}

// The bubble is a child of this screen, so the element's centre is converted from world space
// first.
void Shop::ShowInfoDialogue(bool show, bool forLock, const Object& item, std::string_view info, Vec2 offset) const {
  const Bubble& bubble = forLock ? lockInfoDialogue : planeInfoDialogue;
  bubble.root->SetActive(show);
  bubble.text->SetText(info);
  bubble.root->SetLocalPosition(object.ToLocal(item.WorldRect().Centre()) + offset);
}

}  // namespace ww
