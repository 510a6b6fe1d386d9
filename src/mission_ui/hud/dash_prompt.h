#pragma once

#include "engine/engine.h"

namespace ww {

class CustomButton;

/// The lesson in dashing: it all but stops the game and shows what to press, until the plane has dashed.
class DashPrompt : public Component {
 public:
  /// It waits hidden, and listens to "DashTutorial" and "EndControllerDashTutorial".
  static DashPrompt& Create(ObjectRef parent);

  void Show();
  void Hide();
  bool IsShown() const { return dashButtonContainer->IsActiveSelf(); }

 private:
  void Start() override;
  void Update() override;
  void ShowGlyph();
  void SlowTime();
  /// Below the middle of the screen, or above it while the plane flies low, so that the prompt never hides the plane
  /// and the shot it is to dash through.
  void Place();

  Object* dashButtonContainer = nullptr;
  Label* dashLabel = nullptr;
  CustomButton* dashButtonPS = nullptr;
  CustomButton* dashButtonXbox = nullptr;
  Object* dashButtonDesktop = nullptr;
  Object* dashButtonTouch = nullptr;
  bool isAtTop = false;
};

}  // namespace ww
