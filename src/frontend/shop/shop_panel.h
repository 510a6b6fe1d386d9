#pragma once

#include <vector>

#include "engine/engine.h"
#include "frontend/shop/shop_button.h"

namespace ww {

/// The list of one category's items, of which one at a time is open and shown on the preview plane.
class ShopPanel : public Component {
 public:
  /// Its origin is the top of its first row. Its object also carries a `Menu`.
  static ShopPanel& Create(ObjectRef parent, Shop& shop, ButtonCategory category);

  /// Whenever its tab opens.
  void ResetShopPanel();
  /// Closes every item but that one, which may be null, and brings the preview and that one's buttons up to date.
  void ResetAllShopButtons(ShopButton* buttonException);
  void ResetSelections(const ShopButton& exception);
  void SelectItem(int itemIndex);
  /// Hides every item but one.
  void DisableButtons(int exceptIndex);
  /// How many items are newly unlocked.
  int CheckUnlockedItems() const;

  const std::vector<ShopButton*>& Items() const { return shopButtonsList; }

 private:
  void LateUpdate() override;
  void Preview(const ShopButton& item) const;

  Shop* shop = nullptr;
  ButtonCategory panelIndex = ButtonCategory::Category1;
  std::vector<ShopButton*> shopButtonsList;
  TweenId opening;
};

}  // namespace ww
