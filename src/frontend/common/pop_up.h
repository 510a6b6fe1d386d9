#pragma once

#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace ww {

class BlurHandlerCustom;
class CustomButton;
class TextSizeFitter;

/// The dialog of the menus: a title, a message, and no button, OK, yes and no, or OK under a text field. While it is
/// open, nothing under it hears the pointer, the keys or a pad. A screen keeps one and reuses it.
class PopUp : public Component {
 public:
  /// Closed. `parent` covers the screen.
  static PopUp& Create(ObjectRef parent);

  void CreateAsMessage(std::string_view title, std::string_view msg, bool isOkButton);
  /// Yes and no, unless `isOkButton`. Yes runs `YesFunc`, once.
  void CreateAsConfirmDialogue(std::string_view title, std::string_view msg, Callback YesFunc, bool isOkButton = false);
  /// Its OK takes only the pointer, runs the action given to `SetOkButtonDefaultAction`, and does not close it.
  void CreateInputPopup(std::string_view title, std::string_view msg);
  /// Opens it empty, forgetting `addedNoCallback`.
  void Create();

  /// Opens the window.
  void Init();
  /// Fills the open window and takes the input.
  void CreateDialogue(std::string_view title, std::string_view msg, Callback YesFunc, bool isOkButton, bool txtField);
  void ExitCallback();
  void ResetPopup();

  void SetOkButtonDefaultAction(Callback action);
  TextField& GetTextField() const { return *textField; }
  bool IsOpen() const { return mainWindowContainer->Scale().x > 0; }

  /// Run at every close.
  Callback addedCloseFunction;
  /// Run at the next close only, however that comes about.
  Callback addedNoCallback;
  /// Off: it bounces open over a sharp screen.
  bool BLUR_EFFECT = true;

 private:
  void OnCreate() override;
  void OnDisable() override;

  void Select(int index);
  void NavigateButtons(Vec2 direction);
  void OnSubmit();
  void EndTyping();

  Object* mainWindowContainer = nullptr;
  Object* buttonsContainer = nullptr;
  CustomButton* yesButton = nullptr;
  CustomButton* noButton = nullptr;
  CustomButton* okButton = nullptr;
  Label* main = nullptr;
  Label* message = nullptr;
  TextField* textField = nullptr;
  BlurHandlerCustom* blurHandler = nullptr;
  TextSizeFitter* sizeFitter = nullptr;

  std::vector<CustomButton*> buttonsList;
  int selectedButton = 0;
  Callback yesAction;
  bool isInputPopup = false;
  ActionSet inputActions{"Menu"};
  TweenId animation;
};

}  // namespace ww
