/*
 * Builds a shop row from its table record, links its focus and animates its height. Create sets
 * the component's fields, then lets Summary, the stats and ActionButtons build the children,
 * storing the elements in the members that the row's logic later writes through. LinkNodes runs
 * last, as it needs the nodes made along the way.
 */
#include "core/data/game_data.h"
#include "frontend/common/menu_support.h"
#include "frontend/common/navigation_button.h"
#include "frontend/shop/shop_button.h"
#include "frontend/shop/shop_widgets.h"
#include "mission_ui/widgets/kit.h"

namespace ww {
namespace {

// The lower half belongs to the actions: 40 high and centred 90 below the top, they span 70 to
// 110, under the closed 64 and inside the open 128.
constexpr float kClosedHeight = 64;
constexpr float kOpenHeight = 128;
constexpr float kExpandSeconds = 0.083f;
constexpr Color kRowColor = Color::Hex(0x7660bd);
constexpr float kTextLeft = 76;
constexpr float kSecondLine = -45;

// The pivot makes x the left edge of the box and y its middle.
Box LeftAligned(Box box, Vec2 position) { return box.Pivot(anchor::kLeft).At(anchor::kTopLeft, position); }

Box SmallText(std::string_view text, float width, Color color = theme::kCream) {
  return kit::Text(text, theme::Display(17, color, Align::kLeft), {width, 22});
}

}  // namespace

ShopButton& ShopButton::Create(ObjectRef parent, Shop& shop, ButtonCategory category, int buttonIndex) {
  Assembly assembly;
  const PList& record = Design().GetShopItem(CategoryKey(category), buttonIndex);
  // Pivoted at the top, so that opening the row grows it downwards.
  Box row = Box(record.Text("Name"))
                .In(parent)
                .Pivot(anchor::kTop)
                .Size({kWidth, kClosedHeight})
                .Image("kit/card", kRowColor);
  auto& item = row.With<ShopButton>().Get<ShopButton>();
  // These are set before the children are built, because the builders read the record and the
  // category. The record is kept by pointer and must outlive the row.
  item.shop = &shop;
  item.buttonData = &record;
  item.category = category;
  item.buttonIndex = buttonIndex;

  row.With<CustomRectButton>(row.Get<Image>()).Get<CustomRectButton>().onPressed = [&item] { item.ButtonTapped(); };
  Navigable(row, item.node);
  row.Children({
      item.Summary(),
      item.IsPlane() ? item.PlaneStats() : item.GunStats(),
      item.ActionButtons(),
      kit::FocusRing().As(item.node->focusRing),
  });
  item.LinkNodes();
  return item;
}

// The arrow and the padlock share the right end, as do the tick and the unlock number;
// SetAttributes picks between them by whether the item is locked.
Box ShopButton::Summary() {
  return Box("Summary").Stretch().Children({
      kit::Icon(ItemIcon(buttonData->Text("Name")), 60).At(anchor::kTopLeft, {39, -32}).As(icon),
      LeftAligned(kit::Text(buttonData->Text("Label"), theme::Display(22, kWhite, Align::kLeft), {230, 28}),
                  {kTextLeft, -21})
          .As(buttonTitleText),
      kit::Icon("kit/tick", 30).At(anchor::kTopRight, {-64, -22}).As(tick),
      kit::Icon("kit/arrowDown", 26).At(anchor::kTopRight, {-28, -32}).As(arrow),
      Box("Lock")
          .At(anchor::kTopRight, {-32, -32})
          .Size({170, 190})
          .Scale(0.3f)
          .Rig("padlock", "idle")
          .As(lockSkeleton)
          .With<InfoItem>(this),
      kit::Text("", theme::Display(24, theme::kBrass, Align::kRight), {40, 30})
          .At(anchor::kTopRight, {-76, -22})
          .As(lockText),
  });
}

// The level stands outside Numbers, so it can name the mission needed, or say the gun is not
// owned, while the numbers are hidden.
Box ShopButton::GunStats() {
  return Box("Stats").Stretch().Children({
      LeftAligned(SmallText("", 110, theme::kLilac), {kTextLeft, kSecondLine}).As(levelText),
      Box("Numbers").Stretch().As(numbers).Children({
          LeftAligned(kit::Icon("kit/attack", 22), {144, kSecondLine}),
          LeftAligned(SmallText("", 74), {168, kSecondLine}).As(damageText),
          LeftAligned(kit::Icon("kit/next", 20), {246, kSecondLine}),
          LeftAligned(SmallText("", 44), {270, kSecondLine}).As(bulletsText),
      }),
  });
}

// Written once, for level 1, since planes have no higher one. Description and stats lie in the
// same place, and ToggleButtonsContainer shows one of them.
Box ShopButton::PlaneStats() {
  const std::string stats =
      Format("{} {}   {} {}   {} {}", ShopText("speed"), ItemStat(*buttonData, 1, 1), ShopText("thrust"),
             ItemStat(*buttonData, 2, 1), ShopText("turn"), ItemStat(*buttonData, 3, 1));
  TextStyle line = theme::Prose(16, theme::kCream, Align::kLeft);
  line.wrap = false;
  return Box("Stats").Stretch().Children({
      LeftAligned(kit::Text(buttonData->Text("Description"), line, {264, 22}), {kTextLeft, kSecondLine}).As(mainLabel),
      LeftAligned(SmallText(stats, 236, theme::kTeal), {kTextLeft, kSecondLine}).As(attributes),
  });
}

// The three buttons keep gaps of 8: Sell spans -186 to -114, Equip -106 to -6 and Buy 2 to 186.
Box ShopButton::ActionButtons() {
  const auto button = [](std::string_view name, kit::ButtonLook look, float x, NavigationButton*& buttonNode) {
    return Navigable(Named(name, kit::PushButton(std::move(look))), buttonNode).At({x, 0});
  };
  const Box row =
      Box("Actions")
          .At(anchor::kTop, {0, -90})
          .As(buttonsConatiner)
          .Children({
              button("Sell",
                     {.text = ShopText("sell"),
                      .color = CustomButton::PURPLE,
                      .size = {72, 40},
                      .action = [this] { SellButtonTapped(); }},
                     -150, sellNode)
                  .As(circleButton),
              button("Equip", {.text = "EQUIP", .size = {100, 40}, .action = [this] { Equip(); }}, -56, equipNode)
                  .As(normalButton),
              button("Buy", {.size = {184, 40}, .action = [this] { TappedBuy(); }}, 94, buyNode).As(coinButton),
          });
  // Has to follow the row above, which is what sets coinButton.
  Box::Of(coinButton->mainImage)
      .Children({
          kit::Text("", theme::Display(18), {86, 26}).At({-40, 1}).As(coinButtonText1),
          kit::Counter("kit/coin", coinButtonText2, {80, 26}).At({46, 1}),
      });
  return row;
}

// Back from an action both closes the row and returns focus to it. Pointer and focus share
// handlers, so either one highlights the row.
void ShopButton::LinkNodes() {
  NavigationButton::LinkRow({sellNode, equipNode, buyNode});
  for (NavigationButton* action : {sellNode, equipNode, buyNode}) {
    action->onUpSelect = node;
    action->onBackSelect = node;
    action->onBack = [this] { ButtonTapped(); };
  }
  node->onRightSelect = sellNode;
  node->onSubmit = [this] { ButtonTapped(); };
  node->onSelect = node->onPointerEnter = [this] { MouseOver(); };
  node->onDeselect = node->onPointerExit = [this] { MouseExit(); };
}

void ShopButton::SetNodeBelow(NavigationButton* below) const {
  for (NavigationButton* action : {sellNode, equipNode, buyNode}) action->onDownSelect = below;
}

// isExpanded changes at once and the height follows. Killing the running tween keeps two quick
// taps from resizing the row against each other. Showing the buttons is left to
// ToggleButtonsContainer.
void ShopButton::ExpandButton(bool expand) {
  isExpanded = expand;
  KillTweens(object);
  ResizeTo(object, {kWidth, expand ? kOpenHeight : kClosedHeight}, kExpandSeconds).Play();
  arrow->SetLocalRotation(expand ? 180 : 0);
}

}  // namespace ww
