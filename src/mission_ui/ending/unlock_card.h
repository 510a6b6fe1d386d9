#pragma once

#include <string_view>

#include "engine/engine.h"

namespace ww {

/// A full-screen card on which a padlock springs open to reveal a prize. Once it has, a tap, a click, Submit or
/// Cancel dismisses it; until it is gone, the screens beneath hear nothing.
class UnlockCard : public Component {
 public:
  Label* heading = nullptr;
  Label* description = nullptr;
  Image* unlockImage = nullptr;
  /// It may be dismissed.
  bool allowTouch = false;

 protected:
  static constexpr float kRevealSeconds = 2;
  static constexpr float kFadeSeconds = 0.5f;

  /// Fills the card's own object.
  void Build();
  /// `icon` is a picture of "item_icons"; an unknown one leaves the picture as it was.
  void Init(std::string_view icon, float secondsUntilReady);
  /// Fades the card away, and then calls.
  void FadeOut(Callback done);
  virtual void ExitCallback() = 0;

  TweenId tweenId;

 private:
  void Update() override;
  void OnDisable() override;
  void Dismiss();

  CanvasGroup* content = nullptr;
  Skeleton* lockImage = nullptr;
  Skeleton* lightsEffect = nullptr;
  Object* prompt = nullptr;
  ActionSet inputActions{"Menu"};
};

}  // namespace ww
