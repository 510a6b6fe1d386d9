#pragma once

#include <array>
#include <vector>

#include "core/enums.h"
#include "engine/engine.h"

namespace ww {

class CustomButton;

/// What a mission pays at one difficulty.
class DifficultyRewardStats : public Component {
 public:
  static Box Build();
  void Create(int difficultyType, int coins, int xp) { Init(difficultyType, coins, xp); }
  void Init(int difficultyType, int coins, int xp);

  int currentDifficulty = 0;

 private:
  Label* coinsLabel = nullptr;
  Label* xpLabel = nullptr;
};

/// The screen that every mission opens on, over the slowed scene. It offers the three difficulties, or only a start
/// button in the first flight and in survival.
class UtilityMenu : public Component {
 public:
  static UtilityMenu& Create(ObjectRef canvas);

  void Init();
  /// Starts the mission, once.
  void OnExitButtonCallBack();
  /// Starts the first flight if one of the usual keys was just released.
  void OnKeyPressed();

  CustomButton* exitButton = nullptr;
  /// Easy, medium and hard; empty where there is no choice.
  std::vector<CustomButton*> startingButtons;

 private:
  void OnDisable() override { inputActions.Disable(); }

  void CreateDifficultyButtons();
  void Choose(GamePlayMode difficulty);
  void Select(int index);
  void ShowSelection();
  void OnNavigationButtonInput(Vec2 direction);
  void OnSubmitButtonInput();
  void OnBackButtonInput();

  Image* blackOverlay = nullptr;
  Label* title = nullptr;
  Label* briefing = nullptr;
  /// Under the Escape key of the control help: it pauses a mission, but skips the lessons of the first flight.
  Label* escapeLabel = nullptr;
  /// The dash of the control help, for keyboard and pad: left out until the plane can dash.
  std::array<Object*, 3> dashHelp{};
  /// The special of the control help, for keyboard and pad: left out while the plane has no rear gun.
  std::array<Object*, 3> specialHelp{};
  Object* difficultyButtonsContainer = nullptr;
  Object* noChoiceContainer = nullptr;
  Object* rays = nullptr;
  int selected = 0;
  bool isExit = false;
  ActionSet inputActions{"Menu"};
};

}  // namespace ww
