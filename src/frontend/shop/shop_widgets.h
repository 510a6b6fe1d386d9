#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"

namespace ww {

class NavigationButton;
class ShopButton;

/// A text of the menu section "ShopScene".
const std::string& ShopText(std::string_view key);

/// The player's coins on a plate, for the top of a screen.
Box Purse(Label*& coinsText);
/// The arrow back to the headquarters, named "Back".
Box BackArrow(NavigationButton*& node);
/// Opens a padlock, the rig "padlock", with its sound.
void PlayUnlock(Skeleton& padlock);

/// A pointer button that clicks only once a completed press has sprung back. Leaving it while pressed cancels.
class CustomRectButton : public PointerTarget {
 public:
  /// `face` is lit under the pointer and darkened by a press.
  explicit CustomRectButton(Tinted& face);

  /// Fires the click of a completed press, once.
  void CheckOnClick();

  Callback onPressed;

 private:
  void Release();
  void Leave();
  Sequence Look(Color tint);

  Tinted& face;
  bool isPressed = false;
  bool isTriggered = false;
  bool isHovered = false;
  TweenId look;
};

/// The step of a button's animation at which its click fires.
struct CustomButtonStateManager {
  static void OnStateEnter(Object& animated);
};

/// Shows the shop's bubble while the pointer rests on its object.
class InfoItem : public PointerTarget {
 public:
  /// Explains the element with that shop text.
  explicit InfoItem(std::string itemString);
  /// On a padlock: says which mission unlocks the item.
  explicit InfoItem(ShopButton* shopButton);

 private:
  void Show(bool shown);

  std::string itemString;
  ShopButton* shopButton = nullptr;
  Vec2 sizeDelta = object.GetLayout().sizeDelta;
};

/// A panel that fades in and out, and takes the pointer only while open. Its object has a canvas group.
class Menu : public Component {
 public:
  void OpenImmediately() { SetOpen(true, 0); }
  void CloseImmediately() { SetOpen(false, 0); }
  void OpenPanel() { SetOpen(true, 0.15f); }
  void ClosePanel() { SetOpen(false, 0.05f); }

 private:
  void SetOpen(bool open, float seconds);

  CanvasGroup& canvasGroup = *object.Get<CanvasGroup>();
};

}  // namespace ww
