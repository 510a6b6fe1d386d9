#pragma once

#include <string_view>

#include "engine/engine.h"

namespace ww {

/// The speech bubble. It slides up with a line and freezes the game until a tap, a click, Submit or Cancel.
class Dialogue : public Component {
 public:
  static Dialogue& Create(ObjectRef parent);

  /// Shows a line, left or right of the middle, pointing at a speaker on the other side.
  void Init(std::string_view heading, std::string_view line, bool alignLeft);
  /// Does nothing unless a line is up or on its way up.
  void CloseDialogue();

  /// From `Init` until the close begins.
  bool IsOpen() const { return open; }

  /// When a close begins.
  Callback closeFaceDialogue;
  /// When the bubble has gone and the game runs again.
  Callback onCloseDialogue;

  Label* headingTMP = nullptr;
  Label* dialogueTMP = nullptr;

 private:
  void Update() override;
  void OnDisable() override { inputActions.Disable(); }

  Object* arrowRect = nullptr;
  Object* nameTag = nullptr;
  bool open = false;
  bool dialogueShowing = false;  ///< Open, and at rest.
  ActionSet inputActions{"Menu"};
  TweenId tweenID;
};

}  // namespace ww
