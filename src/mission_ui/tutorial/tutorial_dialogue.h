#pragma once

#include <string_view>

#include "engine/engine.h"

namespace ww {

/// The bubble in which Captain Merlin gives his hints. It moves while the game is slowed or frozen.
class TutorialDialoguePopup : public Component {
 public:
  static TutorialDialoguePopup& Create(ObjectRef parent);

  void ShowPopup(std::string_view text);
  void HidePopup();
  /// Pulses until the next show or hide.
  void CallAttention();

  Label* textLabel = nullptr;
  Object* character = nullptr;

 private:
  CanvasGroup* dialoguePopUp = nullptr;
  TweenId tweenId;
};

/// Chooses the words of each hint, and draws attention to one that has gone unheeded.
class TutorialDialogue : public Component {
 public:
  enum class TutorialDialogueState {
    none,
    Movement_Start,
    LockPlayerMovement,
    Aim_Assist_Rotation,
    Health_Regen,
    SpawnSidekicks,
    Start_Fight,
    Activate_Special_Ability_Mode,
    Enter_Berserk_Mode,
    Building_Destroyed,
    Pre_Berserk_Mode,
    Aim_Assist_Settings,
  };

  explicit TutorialDialogue(TutorialDialoguePopup& tdp) : tdp(tdp) {}

  /// Shows nothing once the tutorial is over.
  void ShowDialogueWithState(TutorialDialogueState state);
  void ShowDialogueWithString(std::string_view text);
  void HideDialogue();
  /// Words the hint on screen anew, for the device now in use.
  void Reword();

  TutorialDialogueState currentState = TutorialDialogueState::none;
  bool canCallAttention = true;

 private:
  TutorialDialoguePopup& tdp;
  TweenId schedulerId;
};

}  // namespace ww
