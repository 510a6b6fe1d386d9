#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/engine.h"

namespace ww {

class CustomButton;
class NavigationButton;
class PList;
class Shop;

/// Front guns, rear guns and planes.
enum class ButtonCategory { Category1, Category2, Category3 };

/// The category's section of the shop table, which is also the stored key of its equipped item.
std::string_view CategoryKey(ButtonCategory category);

/// One gun or plane of the shop: a row that opens to offer buying, upgrading, selling back and equipping.
class ShopButton : public Component {
 public:
  static constexpr float kWidth = 400;

  static ShopButton& Create(ObjectRef parent, Shop& shop, ButtonCategory category, int buttonIndex);

  /// Opens or closes it, unless it is locked.
  void ButtonTapped();
  void ExpandButton(bool expand);
  /// Shows or hides the action buttons.
  void ToggleButtonsContainer(bool shown);
  /// Refreshes the lock, the tick, the sell button and the stats.
  void SetAttributes(bool isOpen);
  /// Chooses and labels the action buttons, and selects the likeliest.
  void ResetButton();

  // The first of each pair asks, and the second does it.
  void TappedBuy();
  void BuyItem();
  void SellButtonTapped();
  void SellItem();
  void Equip();

  /// Whether it is unlocked, a mission has been won since the last visit, and its padlock has yet to open.
  bool CheckIfUnlocked() const;
  /// Opens the padlock, if so.
  void CheckUnlockedItems();

  void MouseOver();
  void MouseExit();

  /// 0 while it is not owned.
  int Level() const;
  bool CanAffordUpgrade() const;
  int GetUnlockLevel() const;
  int ButtonIndex() const { return buttonIndex; }
  bool IsExpanded() const { return isExpanded; }
  NavigationButton& Node() const { return *node; }
  /// Lets keys and pads go down from its action buttons.
  void SetNodeBelow(NavigationButton* below) const;

  std::function<void(ShopButton&)> onTap;
  std::function<void(ShopButton&)> onSelect;

 private:
  // shop_button_layout.cpp
  Box Summary();
  Box GunStats();
  Box PlaneStats();
  Box ActionButtons();
  void LinkNodes();

  bool IsPlane() const { return category == ButtonCategory::Category3; }
  bool IsStartingItem() const { return buttonIndex == 0 && category != ButtonCategory::Category2; }
  bool IsLocked() const;
  bool IsEquipped() const;
  bool HasNextLevel() const;
  std::string StatText(int stat, bool isOpen) const;
  void ChangeLevel(int levels, int coins);

  Shop* shop = nullptr;
  const PList* buttonData = nullptr;
  ButtonCategory category = ButtonCategory::Category1;
  int buttonIndex = 0;
  bool isExpanded = false;
  bool unlockAnimationShown = false;

  Image* icon = nullptr;
  Label* buttonTitleText = nullptr;
  Label* levelText = nullptr;
  Object* numbers = nullptr;
  Label* damageText = nullptr;
  Label* bulletsText = nullptr;
  /// A plane's line of description, and the stats that take its place while it is open.
  Object* mainLabel = nullptr;
  Object* attributes = nullptr;
  Object* tick = nullptr;
  Object* arrow = nullptr;
  Skeleton* lockSkeleton = nullptr;
  Label* lockText = nullptr;

  Object* buttonsConatiner = nullptr;
  CustomButton* circleButton = nullptr;
  CustomButton* normalButton = nullptr;
  CustomButton* coinButton = nullptr;
  Label* coinButtonText1 = nullptr;
  Label* coinButtonText2 = nullptr;

  NavigationButton* node = nullptr;
  NavigationButton* sellNode = nullptr;
  NavigationButton* equipNode = nullptr;
  NavigationButton* buyNode = nullptr;
};

}  // namespace ww
