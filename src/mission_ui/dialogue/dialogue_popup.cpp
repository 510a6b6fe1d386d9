/*
 * Runs the conversations of a mission: it reads a section of lines for the current event, shows
 * them one by one and then lets the mission go on. Events start the sections, and _dialogueArray
 * holds the lines still to come. ShowNextDialogue takes one, fills the box and brings in the face;
 * the box calls HideFace as it starts to close and ShowNextDialogue once it has gone. An empty
 * queue leads to FinishSection.
 */
#include "mission_ui/dialogue/dialogue_popup.h"

#include "core/audio_manager.h"
#include "core/data/game_data.h"
#include "core/events.h"
#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "core/observer.h"
#include "engine/render/foresight.h"
#include "mission_ui/dialogue/dialogue.h"
#include "mission_ui/dialogue/portraits.h"
#include "mission_ui/mission_rules.h"

namespace ww {
namespace {

constexpr std::string_view kMerlinKey = "res/SideKicks/merlin";
constexpr std::string_view kPostBattle = "PostBattle";
/// Its boss speaks with a stolen copy of Merlin's face.
constexpr int kImpostorEvent = 10;
constexpr Color kImpostorTint = Color::Hex(0xc89bff);
constexpr int kVoiceCount = 22;

constexpr float kSlideSeconds = 0.2f;
/// A portrait's origin is its front edge, this far ahead of its middle.
constexpr float kReach = portraits::kSize.x / 2 + 30;
/// The front edge stops this far short of the middle of the screen, next to the bubble.
constexpr float kStandOff = 112;
/// Small enough to leave the boss itself in view.
constexpr float kPortraitScale = 0.66f;

struct Friend {
  std::string_view key;
  std::string_view rig;
  bool alwaysLeft;
};

// A line's Path is compared with the key. A speaker not listed here gets the portrait of the
// current event, and alwaysLeft overrules the side that the line gives for the face.
constexpr Friend kFriends[] = {
    {"res/Player/player", portraits::kPlayer, true},
    {kMerlinKey, portraits::kMerlin, true},
    {"res/SideKicks/mechanic", portraits::kMechanic, false},
    {"res/SideKicks/rocketeer", portraits::kRocketeer, false},
};

const PList& Dialogues() { return Design().GetTextData("Dialogues"); }

const Friend* FindFriend(std::string_view speaker) {
  const Friend* ally = std::ranges::find(kFriends, speaker, &Friend::key);
  return ally == std::end(kFriends) ? nullptr : ally;
}

// Only an unlisted speaker can be the impostor, so the real Merlin keeps his own colours in that
// event.
bool IsImpostor(const Friend* ally) { return !ally && Save().currentEvent == kImpostorEvent; }

std::string_view PortraitOf(const Friend* ally) {
  if (ally) return ally->rig;
  return IsImpostor(ally) ? portraits::kMerlin : portraits::OfEvent(Save().currentEvent);
}

}  // namespace

DialoguePopup& DialoguePopup::Create() {
  DialoguePopup& popup = NewObject("DialoguePopup").Add<DialoguePopup>();
  Object* panel = Director().dialoguesPanelTransform;
  Box("Speaker")
      .In(panel)
      .Scale(kPortraitScale)
      .As(popup.currentRect)
      .Hidden()
      .Children({Box("Portrait").Rig({}).As(popup.portrait)});
  // The box stops time while a line is up, and the face must go on talking.
  popup.portrait->unscaledTime = true;

  Dialogue& box = Dialogue::Create(panel);
  box.onCloseDialogue = [&popup] { popup.ShowNextDialogue(); };
  box.closeFaceDialogue = [&popup] { popup.HideFace(); };
  popup.dialogueBoxDialogue = &box;
  return popup;
}

DialoguePopup& DialoguePopup::CreateAsPreBattle() {
  DialoguePopup& popup = Create();
  popup.Init();
  return popup;
}

void DialoguePopup::Init() {
  ReadSection();
  Observer::RegisterCustomEvent(*this, events::kSpawnStartingDialogues, [this] { StartPreBattleDialogue(); });
  Observer::RegisterCustomEvent(*this, events::kSpawnMidDialogues, [this] { StartMidBattleDialogue(); });
  Observer::RegisterCustomEvent(*this, events::kSpawnEndingDialogues, [this] { StartPostBattleDialogue(); });
}

DialoguePopup& DialoguePopup::CreateForSurvival() {
  DialoguePopup& popup = Create();
  popup._dialogueArray.push_back({.text = MenuText("InGameMessage", "Mission18"), .Path = std::string(kMerlinKey)});
  popup.StartPreBattleDialogue();
  return popup;
}

// Asks ahead for the rigs of all sections of the current event, choosing them with PortraitOf just
// as ShowSpeaker does. Entries that are not dictionaries are passed over, and the queue is left
// alone.
void DialoguePopup::Foresee() {
  const PList* event = Dialogues().FindDict(Numbered("Event", Save().currentEvent));
  if (!event) return;
  for (const PListEntry& section : *event) {
    const PList* lines = event->FindDict(section.key);
    if (!lines) continue;
    for (const PListEntry& entry : *lines) {
      const PList* line = lines->FindDict(entry.key);
      if (line && line->Has("Path")) ForeseeRig(PortraitOf(FindFriend(line->FindText("Path"))));
    }
  }
}

// Unlike the other two starts, this one reads no section: Init has already done so, and in
// survival a fresh read would wipe the single line put there by hand.
void DialoguePopup::StartPreBattleDialogue() {
  battleString = "PreBattle";
  ShowNextDialogue();
}

void DialoguePopup::StartMidBattleDialogue() {
  // In the first flight each request moves on to the next numbered section; other missions use the
  // same one again.
  StartSection(IsFirstFlight() ? Numbered("MidBattle", ftueMidDialogueIndex++) : "MidBattle");
}

void DialoguePopup::StartPostBattleDialogue() { StartSection(std::string(kPostBattle)); }

// The name is set first because ReadSection looks it up, and ShowSpeaker later uses it to tell a
// beaten enemy. A section without lines goes straight to FinishSection.
void DialoguePopup::StartSection(std::string section) {
  battleString = std::move(section);
  ReadSection();
  ResetAllRects();
  ShowNextDialogue();
}

void DialoguePopup::ReadSection() {
  _dialogueArray.clear();
  const PList* event = Dialogues().FindDict(Numbered("Event", Save().currentEvent));
  const PList* section = event ? event->FindDict(battleString) : nullptr;
  // Lines are asked for by number, so their order in the data does not matter, but the numbers
  // must run from 1 without gaps: with entries 1, 2 and 4 the count is 3, and 4 is not reached. A
  // missing event or section leaves the queue empty.
  for (int number = 1; section && number <= section->Count(); ++number) {
    if (const PList* line = section->FindDict(Numbered("DialogueInfo", number))) AddDialogueToVector(*line);
  }
}

void DialoguePopup::AddDialogueToVector(const PList& line) {
  const std::string_view speaker = line.FindText("Path");
  const PList* names = Dialogues().FindDict("Keys");
  _dialogueArray.push_back({
      .text = std::string(line.FindText("Dialogue")),
      .Path = std::string(speaker),
      .alignLeft = line.FindText("Position") != "Right",
      .heading = std::string(names ? names->FindText(speaker) : ""),
  });
}

void DialoguePopup::ShowNextDialogue() {
  if (Save().currentMission == kHoldOutMission) Observer::DispatchCustomEvent(events::kStartTimerInvestigateSignal);
  if (_dialogueArray.empty()) return FinishSection();

  // The line is moved out first, because pop_front destroys the entry.
  const DialogueInfo line = std::move(_dialogueArray.front());
  _dialogueArray.pop_front();
  // The line tells the speaker's side and the box wants its own, hence the negation.
  dialogueBoxDialogue->Init(line.heading, line.text, !line.alignLeft);
  PlaySound(AudioType::Menu, Numbered("a", RandomInt(1, kVoiceCount + 1)));
  ShowSpeaker(line);
}

void DialoguePopup::FinishSection() {
  // The exchange clears endFtue, so one request ends the first flight once. The video scene reads
  // introComplete to choose between the intro and the clip after the flight.
  if (IsFirstFlight() && std::exchange(globals.endFtue, false)) {
    globals.introComplete = true;
    Director().FtueEnd();
  }
  // This starts play after the opening lines; a section shown once play has begun simply ends.
  if (!globals.gameplayStarted) Director().StartGameplay();
}

void DialoguePopup::ShowSpeaker(const DialogueInfo& line) {
  const Friend* ally = FindFriend(line.Path);
  const bool isAlly = ally != nullptr;
  const bool isImpostor = IsImpostor(ally);

  portrait->SetRig(PortraitOf(ally));
  // One portrait serves all speakers, so the tint has to be set back to white after an impostor.
  portrait->tint = isImpostor ? kImpostorTint : kWhite;
  const bool isBeaten = !isAlly && battleString == kPostBattle;
  if (!portrait->RigName().empty()) portrait->Play(isBeaten ? "defeatTalk" : "talk", kLoop);
  ShowFace(line.alignLeft || (isAlly && ally->alwaysLeft), isAlly || isImpostor);
}

// The portrait hangs from a bottom corner, where x 0 is just out of view, and always faces the middle.
void DialoguePopup::ShowFace(bool isLeft, bool drawnFacingRight) {
  const float inwards = isLeft ? 1 : -1;
  portrait->object.SetLocalX(-inwards * kReach);
  // Friends and the impostor are drawn facing right, the others left. The sign mirrors a picture
  // that would otherwise look outwards.
  portrait->object.SetScaleX(drawnFacingRight ? inwards : -inwards);

  const Vec2 corner = isLeft ? anchor::kBottomLeft : anchor::kBottomRight;
  currentRect->SetAnchors(corner, corner);
  // This also stops a slide-out still running for the last face, whose ending would hide the new
  // one.
  ResetAllRects();
  currentRect->SetActive(true);
  // On a canvas 1280 wide the front edge stops 640 - 112 = 528 from its corner, which is x 528 on
  // the left and -528 on the right.
  MoveLocalXTo(currentRect, inwards * (Canvas::Size().x / 2 - kStandOff), kSlideSeconds).Play().Unscaled();
}

void DialoguePopup::HideFace() {
  KillTweens(*currentRect);
  MoveLocalXTo(currentRect, 0, kSlideSeconds).Play().Unscaled().Call([face = currentRect] { face->SetActive(false); });
}

void DialoguePopup::ResetAllRects() {
  KillTweens(*currentRect);
  currentRect->SetLocalX(0);
  currentRect->SetActive(false);
}

}  // namespace ww
