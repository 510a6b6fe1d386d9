#pragma once

#include <deque>
#include <string>

#include "engine/engine.h"

namespace ww {

class Dialogue;
class PList;

/// Plays a mission's conversations line by line, with the speaker's portrait. When the lines run out it starts play,
/// if that has not begun, or ends the first flight.
class DialoguePopup : public Component {
 public:
  /// Queues the current event's opening lines, and waits for the "Spawn...Dialogues" events.
  static DialoguePopup& CreateAsPreBattle();
  /// Shows Merlin's warning in the hold-out mission, at once.
  static DialoguePopup& CreateForSurvival();
  /// Names the portraits of the current event's conversations while a mission loads (`ForeseeRig`).
  static void Foresee();

  void StartPreBattleDialogue();
  void StartMidBattleDialogue();
  void StartPostBattleDialogue();
  void ShowNextDialogue();
  /// Drops the lines still queued.
  void End() { _dialogueArray.clear(); }

 private:
  struct DialogueInfo {
    std::string text;
    std::string Path;  ///< The speaker's portrait key.
    bool alignLeft = true;
    std::string heading = {};
  };

  static DialoguePopup& Create();
  void Init();
  void ReadSection();
  void StartSection(std::string section);
  void AddDialogueToVector(const PList& line);
  void FinishSection();
  void ShowSpeaker(const DialogueInfo& line);
  void ShowFace(bool isLeft, bool drawnFacingRight);
  void HideFace();
  void ResetAllRects();

  std::deque<DialogueInfo> _dialogueArray;
  std::string battleString = "PreBattle";
  int ftueMidDialogueIndex = 1;
  Handle<Dialogue> dialogueBoxDialogue;
  /// Only one speaker is ever on screen, so one portrait plays them all.
  Handle<Object> currentRect;
  Handle<Skeleton> portrait;
};

}  // namespace ww
