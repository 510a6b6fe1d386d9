/*
 * Decides what a shop row shows and does, from the item's record and the save. The level is stored
 * under the item's name and the equipped index under the category's key, and both are read afresh
 * when needed. Buying and selling ask through a popup, then meet in ChangeLevel, which moves coins
 * and level together and redraws the row.
 */
#include "frontend/shop/shop_button.h"

#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "frontend/common/menu_support.h"
#include "frontend/common/navigation_button.h"
#include "frontend/shop/main_menu_controller.h"
#include "frontend/shop/player_shop.h"
#include "frontend/shop/shop.h"
#include "frontend/shop/shop_widgets.h"
#include "mission_ui/widgets/custom_button.h"

namespace ww {

std::string_view CategoryKey(ButtonCategory category) {
  static constexpr std::array kKeys = {keys::kCategory1, keys::kCategory2, keys::kCategory3};
  return kKeys.at(static_cast<size_t>(category));
}

// A starting item counts as level 1 with nothing bought: a stored 0 gives 1, a stored 3 gives 3.
int ShopButton::Level() const { return std::max(Saved().GetInt(buttonData->Text("Name")), IsStartingItem() ? 1 : 0); }

int ShopButton::GetUnlockLevel() const { return buttonData->Int("UnlockLevel"); }

bool ShopButton::IsLocked() const { return Save().missionsCompleted < GetUnlockLevel(); }

// The level test matters for the first rear gun: a stored index of 0 would otherwise mark it
// equipped before it is bought.
bool ShopButton::IsEquipped() const { return Level() > 0 && Saved().GetInt(CategoryKey(category)) == buttonIndex; }

bool ShopButton::HasNextLevel() const { return Level() < (IsPlane() ? 1 : kMaxItemLevel); }

bool ShopButton::CanAffordUpgrade() const {
  return HasNextLevel() && Save().coins >= ItemPrice(*buttonData, Level() + 1);
}

// Expands first, so that the callbacks see the new state. On closing, focus goes back to the row
// from the action buttons.
void ShopButton::ButtonTapped() {
  if (IsLocked()) return;
  ExpandButton(!isExpanded);
  onTap(*this);
  onSelect(*this);
  if (!isExpanded) NavigationButton::ChangeCurrentlySelected(node, true);
}

void ShopButton::ToggleButtonsContainer(bool shown) {
  buttonsConatiner->SetActive(shown);
  if (attributes) {
    attributes->SetActive(shown);
    mainLabel->SetActive(!shown);
  }
  SetAttributes(shown);
}

// Selling starts at level 2, because it takes back an upgrade and not the gun itself. Planes stop
// early, as the gun labels below are not made for them.
void ShopButton::SetAttributes(bool isOpen) {
  const bool isLocked = IsLocked();
  arrow->SetActive(!isLocked);
  lockSkeleton->SetActive(isLocked);
  lockText->SetActive(isLocked);
  lockText->SetText(std::to_string(GetUnlockLevel()));
  icon->greyscale = isLocked ? 1 : 0;
  tick->SetActive(IsEquipped() && !isLocked);
  circleButton->SetInteractable(isOpen);
  circleButton->SetActive(Level() >= 2 && !IsPlane());
  if (IsPlane()) return;

  const bool hasNumbers = Level() > 0 || isOpen;
  numbers->SetActive(hasNumbers);
  if (hasNumbers) {
    levelText->SetText(Format("{} {}", ShopText("level"), Level()));
  } else {
    levelText->SetText(IsLocked() ? Format("{} {}", ShopText("missionPopup"), GetUnlockLevel()) : ShopText("notOwned"));
  }
  damageText->SetText(StatText(1, isOpen));
  bulletsText->SetText(StatText(2, isOpen));
}

// The present value and, while it is open, what the next level adds.
std::string ShopButton::StatText(int stat, bool isOpen) const {
  // Each value is rounded before the subtraction, so the shown numbers add up: 10.4 and 11.6 give
  // 10 and +2, where the raw difference would round to 1.
  const auto at = [&](int level) { return level == 0 ? 0 : std::lround(ItemStat(*buttonData, stat, level)); };
  const long current = at(Level());
  const long gain = HasNextLevel() ? at(Level() + 1) - current : 0;
  const std::string base = current == 0 ? "" : std::to_string(current);
  return isOpen && gain != 0 ? Format("{}<color=#22FF00>{:+}</color>", base, gain) : base;
}

// An unowned item offers BUY alone. An owned one below the top level has UPGRADE, with EQUIP
// beside it unless it is equipped. At the top there is EQUIP, or a MAXED that cannot be pressed.
void ShopButton::ResetButton() {
  const bool isOwned = Level() > 0;
  coinButton->SetActive(HasNextLevel());
  if (HasNextLevel()) {
    coinButton->SetButtonColor(isOwned ? CustomButton::BLUE : CustomButton::YELLOW);
    coinButtonText1->SetText(isOwned ? "UPGRADE" : "BUY");
    coinButtonText2->SetText(std::to_string(ItemPrice(*buttonData, Level() + 1)));
  }

  const bool canEquip = isOwned && !IsEquipped();
  normalButton->SetActive(canEquip || !HasNextLevel());
  normalButton->SetButtonColor(canEquip ? CustomButton::GREEN : CustomButton::YELLOW);
  normalButton->SetInteractable(canEquip);
  normalButton->defaultLabel->SetText(canEquip ? "EQUIP" : "MAXED");
  // Focus moves because the button that held it may just have been hidden.
  NavigationButton::ChangeCurrentlySelected(HasNextLevel() ? buyNode : equipNode, true);
}

void ShopButton::TappedBuy() {
  const std::string question =
      Level() == 0 ? ShopText("buyPopup") : Format("{} {}", ShopText("upgradeToLevel"), Level() + 1);
  MainMenuController::instance->OfferPurchase(buttonTitleText->Text(), question, ItemPrice(*buttonData, Level() + 1),
                                              [this] { BuyItem(); });
}

// Checks again, since it runs from the popup's callback. The price is worked out before the level
// changes: from level 2 it is that of level 3.
void ShopButton::BuyItem() {
  if (!CanAffordUpgrade()) return;
  ChangeLevel(1, -ItemPrice(*buttonData, Level() + 1));
  shop->Player().PlayUpgradeEffect();
  if (shop->IsTutorial()) MainMenuController::LoadMainMenu();
}

void ShopButton::SellButtonTapped() {
  const std::string question = Format("{} {}", ShopText("sellUpgrade"), ItemPrice(*buttonData, Level()));
  MainMenuController::instance->CreatePopup(buttonTitleText->Text(), question, [this] { SellItem(); });
}

// Refunds the price of the present level, the same sum BuyItem took to reach it.
void ShopButton::SellItem() {
  if (Level() >= 2 && !IsPlane()) ChangeLevel(-1, ItemPrice(*buttonData, Level()));
}

// Adds to Level(), not to the stored number, so the first upgrade of a starting item stores 2. The
// redraws come last because they read the save.
void ShopButton::ChangeLevel(int levels, int coins) {
  PlayMenuSound("chestOpen");
  PlayMenuSound("levelUp");
  Save().coins += coins;
  Saved().SetInt(buttonData->Text("Name"), Level() + levels);
  Save().ReadGuns();
  Save().SaveData();

  shop->UpdateCoins();
  ResetButton();
  SetAttributes(true);
  shop->Player().UpdateFrontGunLevel();
  shop->Player().UpdateRearGunLevel();
}

void ShopButton::Equip() {
  PlayMenuSound("equip");
  Saved().SetInt(CategoryKey(category), buttonIndex);
  Save().SaveData();
  shop->SelectItem(buttonIndex);
  onTap(*this);
  SetAttributes(true);
}

bool ShopButton::CheckIfUnlocked() const {
  return !IsStartingItem() && !IsLocked() && Save().lastLevelVisitingShop < Save().missionsCompleted &&
         !unlockAnimationShown;
}

// The flag lives in the row and not in the save, and stops a second call from replaying the
// animation.
void ShopButton::CheckUnlockedItems() {
  if (!CheckIfUnlocked()) return;
  unlockAnimationShown = true;
  arrow->SetActive(false);
  // It stays on the row once it has opened, and must not come between that and the pointer.
  lockSkeleton->object.Get<InfoItem>()->SetEnabled(false);
  PlayUnlock(*lockSkeleton);
  After(*this, 1.5f, [this] { arrow->SetActive(true); });
}

void ShopButton::MouseOver() {
  onSelect(*this);
  buttonTitleText->color = kHighlight;
}

void ShopButton::MouseExit() {
  if (!isExpanded) buttonTitleText->color = kWhite;
}

}  // namespace ww
