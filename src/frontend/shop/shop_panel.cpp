/*
 * Builds and runs one category's column of shop rows. `Create` makes the rows from the design data
 * and wires their taps and selections back to the panel. A tap goes through `ResetAllShopButtons`,
 * which folds the other rows, updates the preview plane and, after a short delay, shows the open
 * row's buttons. `LateUpdate` stacks the rows by their current heights, so nothing else here has
 * to place them.
 */
#include "frontend/shop/shop_panel.h"

#include <algorithm>

#include "core/data/game_data.h"
#include "frontend/common/menu_support.h"
#include "frontend/common/navigation_button.h"
#include "frontend/shop/player_shop.h"
#include "frontend/shop/shop.h"
#include "frontend/shop/shop_widgets.h"

namespace ww {
namespace {

constexpr float kRowGap = 5;
constexpr float kButtonsDelay = 0.083f;

}  // namespace

ShopPanel& ShopPanel::Create(ObjectRef parent, Shop& shop, ButtonCategory category) {
  Assembly assembly;
  auto& panel = Box(CategoryKey(category)).In(parent).Group(0).With<Menu>().With<ShopPanel>().Get<ShopPanel>();
  panel.shop = &shop;
  panel.panelIndex = category;

  std::vector<NavigationButton*> nodes;
  for (int index = 0; index < Design().GetShop()[CategoryKey(category)].Int("Total"); ++index) {
    ShopButton& item = ShopButton::Create(panel, shop, category, index);
    item.onTap = [&panel](ShopButton& tapped) { panel.ResetAllShopButtons(&tapped); };
    item.onSelect = [&panel](ShopButton& selected) { panel.ResetSelections(selected); };
    // `back()` is still the row above at this point, so the link has to be made before this row
    // joins the list.
    if (index > 0) panel.shopButtonsList.back()->SetNodeBelow(&item.Node());
    panel.shopButtonsList.push_back(&item);
    nodes.push_back(&item.Node());
  }
  NavigationButton::LinkColumn(nodes);
  panel.ResetAllShopButtons(nullptr);
  return panel;
}

// Rows grow and shrink, and those below make way.
void ShopPanel::LateUpdate() {
  // Positions fall from zero: rows 60 and 100 high put the first three at 0, -65 and -170.
  float top = 0;
  for (const ShopButton* item : shopButtonsList) {
    item->object.SetLocalY(top);
    top -= item->object.Size().y + kRowGap;
  }
}

void ShopPanel::ResetShopPanel() {
  ResetAllShopButtons(nullptr);
  for (ShopButton* item : shopButtonsList) {
    item->MouseExit();
    item->CheckUnlockedItems();
  }
}

void ShopPanel::ResetAllShopButtons(ShopButton* buttonException) {
  // A reveal still waiting from an earlier tap would otherwise show the buttons of a row that is
  // being folded now.
  opening.Kill();
  for (ShopButton* item : shopButtonsList) {
    item->ToggleButtonsContainer(false);
    if (item != buttonException) item->ExpandButton(false);
  }
  // With null the reset ends here, without a sound or a change to the preview plane.
  if (!buttonException) return;

  PlayMenuSound("openShopItem");
  Preview(*buttonException);
  // A row that is folded by now keeps its buttons hidden.
  if (buttonException->IsExpanded())
    After(opening, kButtonsDelay, [buttonException] { buttonException->ToggleButtonsContainer(true); });
  buttonException->ResetButton();
}

// An open item is tried on; closing it brings back the equipped one.
void ShopPanel::Preview(const ShopButton& item) const {
  PlayerShop& plane = shop->Player();
  // The row's index doubles as the enum value, so the order of the design data must match the gun
  // and plane enums.
  const int index = item.ButtonIndex();
  switch (panelIndex) {
    case ButtonCategory::Category1:
      return item.IsExpanded() ? plane.SetFrontGun(static_cast<FrontGunType>(index)) : plane.ResetFrontGun();
    case ButtonCategory::Category2:
      return item.IsExpanded() ? plane.SetRearGun(static_cast<RearGunType>(index), true) : plane.ResetRearGun();
    case ButtonCategory::Category3:
      return item.IsExpanded() ? plane.SetPlane(static_cast<PlaneType>(index)) : plane.ResetPlane();
  }
}

void ShopPanel::ResetSelections(const ShopButton& exception) {
  for (ShopButton* item : shopButtonsList) {
    if (item != &exception) item->MouseExit();
  }
}

void ShopPanel::SelectItem(int itemIndex) {
  for (ShopButton* item : shopButtonsList) item->ToggleButtonsContainer(false);
  shop->SelectItem(itemIndex);
}

void ShopPanel::DisableButtons(int exceptIndex) {
  // The index is compared with the row's own, so one that no row has hides them all.
  for (ShopButton* item : shopButtonsList) item->SetActive(item->ButtonIndex() == exceptIndex);
}

int ShopPanel::CheckUnlockedItems() const {
  return static_cast<int>(std::ranges::count_if(shopButtonsList, &ShopButton::CheckIfUnlocked));
}

}  // namespace ww
