#pragma once

#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace ww {

class MainMenuButton;

/// A list of rows with one selected, worked by Navigate, Submit and Cancel while the component runs.
class BaseMenu : public Component {
 public:
  BaseMenu();

  /// Gives it the usual sounds.
  void Init();
  /// Off takes effect at once, on after a moment: the press that closed another screen must not reach this one.
  void SetEnable(bool enable);
  void AddNewGameLabel(MainMenuButton& button, Vec2 position);
  /// Brings `selectedPosition` into range and marks that row.
  void UpdateSelected();
  const std::vector<MainMenuButton*>& GetButtonList() const { return buttonsList; }
  void SetBlurScene(bool shown);

  virtual void OnNavigationButtonInput(Vec2 direction);
  virtual void OnSubmitButtonInput();
  virtual void OnBackButtonInput();
  /// Selects the row under the pointer.
  void OnMouseMoveOver();

  std::vector<MainMenuButton*> buttonsList;
  int selectedPosition = 0;
  /// The row that Cancel runs; none if it lies outside the list.
  int exitIndex = 0;
  std::string_view clickSound;
  std::string_view hoverSound;
  Object* blurObject = nullptr;
  /// While off, all input is ignored.
  bool isEnabled = true;

 protected:
  void OnEnable() override { inputActions.Enable(); }
  void OnDisable() override { inputActions.Disable(); }

  /// 1 for down or right, -1 for up or left.
  static int StepOf(Vec2 direction);

  ActionSet inputActions{"Menu"};

 private:
  MainMenuButton* RowAt(int index) const;

  bool firstSound = true;
  TweenId enabling;
};

}  // namespace ww
