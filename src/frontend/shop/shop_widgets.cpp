/*
 * Holds the small pieces that the shop's screens share. In `CustomRectButton` a release starts the
 * tint back to white, and the end of that tween passes through `CustomButtonStateManager` to
 * `CheckOnClick`, which runs `onPressed`. `InfoItem` hands hovering on to the shop's dialogue, so
 * `MainMenuController::instance` and its shop menu must exist by then. `Menu` fades a canvas group
 * and switches its input.
 */
#include "frontend/shop/shop_widgets.h"

#include "core/data/game_data.h"
#include "frontend/common/menu_support.h"
#include "frontend/common/navigation_button.h"
#include "frontend/shop/main_menu_controller.h"
#include "frontend/shop/shop.h"
#include "frontend/shop/shop_button.h"
#include "mission_ui/widgets/kit.h"

namespace ww {
namespace {

constexpr Color kNormalTint = Color::Hex(0xe2e2e2);
constexpr Color kPressedTint = Color::Hex(0xaaaaaa);
constexpr float kLookSeconds = 0.05f;
constexpr float kInfoGrowth = 1.2f;

}  // namespace

const std::string& ShopText(std::string_view key) { return MenuText("ShopScene", key); }

Box Purse(Label*& coinsText) {
  return kit::Plate({176, 54}).At({314, 258}).Children({kit::Counter("kit/coin", coinsText, {152, 38}, theme::kBrass)});
}

Box BackArrow(NavigationButton*& node) {
  Box arrow = Navigable(
      Named("Back", kit::IconButton("kit/arrowLeft", theme::kBlue, MainMenuController::LoadMainMenu, 56)), node);
  // `Navigable` has to fill `node` first; the back input then does the same as a tap on the arrow.
  node->onBack = MainMenuController::LoadMainMenu;
  return arrow.At({-436, 260});
}

void PlayUnlock(Skeleton& padlock) {
  padlock.SetActive(true);
  padlock.Play("unlock");
  After(padlock, 0.1f, [] { PlayMenuSound("boss_unlock"); });
}

CustomRectButton::CustomRectButton(Tinted& face) : face(face) {
  face.tint = kNormalTint;
  onEnter = [this](const PointerEvent&) {
    isHovered = true;
    // Coming back in before the spring back has ended drops the click that was waiting for it.
    isTriggered = false;
    Look(kWhite);
  };
  onDown = [this](const PointerEvent&) {
    isPressed = true;
    Look(kPressedTint);
  };
  onUp = [this](const PointerEvent&) { Release(); };
  onExit = [this](const PointerEvent&) { Leave(); };
}

Sequence CustomRectButton::Look(Color tint) {
  look.Kill();
  return TintTo(&face, tint, kLookSeconds).Play(look);
}

void CustomRectButton::Release() {
  if (!isPressed) return;
  isPressed = false;
  isTriggered = true;
  Look(kWhite).Call([this] {
    CustomButtonStateManager::OnStateEnter(object);
    // The pointer may have left during the tween, when `Leave` did not touch the tint.
    if (!isHovered) Look(kNormalTint);
  });
}

void CustomRectButton::Leave() {
  isHovered = false;
  // A finger leaves as it lifts, and its click is still to come.
  if (isTriggered) return;
  isPressed = false;
  Look(kNormalTint);
}

void CustomRectButton::CheckOnClick() {
  if (!isTriggered) return;
  // Cleared before the callback, so a second call during it finds nothing to fire.
  isTriggered = false;
  if (onPressed) onPressed();
}

void CustomButtonStateManager::OnStateEnter(Object& animated) {
  if (auto* button = animated.GetInChildren<CustomRectButton>()) button->CheckOnClick();
}

InfoItem::InfoItem(std::string itemString) : itemString(std::move(itemString)) {
  onEnter = [this](const PointerEvent&) { Show(true); };
  onExit = [this](const PointerEvent&) { Show(false); };
}

InfoItem::InfoItem(ShopButton* shopButton) : InfoItem(std::string()) { this->shopButton = shopButton; }

void InfoItem::Show(bool shown) {
  Shop& shop = *MainMenuController::instance->shopMenu;
  if (shopButton) {
    return shop.ShowInfoDialogue(shown, true, object,
                                 Format("{} {}", ShopText("missionPopup"), shopButton->GetUnlockLevel()));
  }
  // Scales the size kept from construction, so repeated hovering cannot add up. A 60 by 55 element
  // grows to 72 by 66 and offsets the bubble by 12 and 24.
  const Vec2 size = sizeDelta * (shown ? kInfoGrowth : 1);
  object.SetSizeDelta(size);
  shop.ShowInfoDialogue(shown, false, object, ShopText(itemString), {size.x / 6, size.y / 2.75f});
}

void Menu::SetOpen(bool open, float seconds) {
  // Input switches at the start of the fade, so a closing panel takes no more taps while it is
  // still visible.
  canvasGroup.interactable = open;
  canvasGroup.blocksPointer = open;
  KillTweens(canvasGroup);
  // An immediate change sets the alpha here instead of leaving it to the tween.
  if (seconds == 0) canvasGroup.color.a = open ? 1 : 0;
  FadeTo(&canvasGroup, open ? 1 : 0, seconds).Play();
}

}  // namespace ww
