/*
 * Finds the words for a hint and shows them in a bubble beside a portrait. TutorialDialogue keeps
 * the current hint and a timer that makes the bubble pulse if it stays up too long; the popup does
 * the animation. Showing, hiding and pulsing share one tween, and each stops the one before, so
 * the latest request wins.
 */
#include "mission_ui/tutorial/tutorial_dialogue.h"

#include "core/data/game_data.h"
#include "core/globals.h"
#include "mission_ui/dialogue/portraits.h"
#include "mission_ui/widgets/kit.h"

namespace ww {
namespace {

using Hint = TutorialDialogue::TutorialDialogueState;

constexpr float kPatienceSeconds = 10;
constexpr float kShowDelay = 0.3f;
constexpr float kHideSeconds = 0.3f;
constexpr float kPulseScale = 0.8f;

struct HintText {
  Hint hint;
  std::string_view key;          ///< In "NewFTUE".
  std::string_view padKey = {};  ///< In "Tutorial", where a pad needs other words.
};

// Each hint except none needs a row, since WordsOf uses the result of its search without a test.
constexpr HintText kHintTexts[] = {
    {Hint::Movement_Start, "blueStick", "controllerMove"},
    {Hint::LockPlayerMovement, "orangeStick", "controllerShoot"},
    {Hint::Aim_Assist_Rotation, "autoAim"},
    {Hint::Health_Regen, "health"},
    {Hint::SpawnSidekicks, "sidekicks"},
    {Hint::Start_Fight, "startFight"},
    {Hint::Activate_Special_Ability_Mode, "specialAbility"},
    {Hint::Enter_Berserk_Mode, "collectOrbs"},
    {Hint::Building_Destroyed, "congrats"},
    {Hint::Pre_Berserk_Mode, "berserkMode"},
    {Hint::Aim_Assist_Settings, "autoAimSettings"},
};

// On a pad, Movement_Start gives "controllerMove" from "Tutorial". Health_Regen has no pad key, so
// it gives "health" from "NewFTUE" on every device.
const std::string& WordsOf(Hint hint) {
  const HintText& text = *std::ranges::find(kHintTexts, hint, &HintText::hint);
  return GetInput().ActivePad() && !text.padKey.empty() ? MenuText("Tutorial", text.padKey)
                                                        : MenuText("NewFTUE", text.key);
}

}  // namespace

// It fills the top edge between the gauges and the skip button.
TutorialDialoguePopup& TutorialDialoguePopup::Create(ObjectRef parent) {
  Assembly assembly;
  Box box = Box("Hint").In(parent).At(anchor::kTop, {-88, -68}).With<TutorialDialoguePopup>();
  TutorialDialoguePopup& popup = box.Get<TutorialDialoguePopup>();
  // The bubble starts at scale 0 and opacity 0, so it stays unseen until ShowPopup opens it.
  box.Children({
      Box("Bubble")
          .Pivot(anchor::kLeft)
          .At({62, 0})
          .Size({384, 112})
          .Scale(0)
          .Group(0)
          .As(popup.dialoguePopUp)
          .Children({
              Box("Body").Stretch().Image("kit/bubble"),
              Box("Tail").At(anchor::kLeft, {-10, -6}).Scale({0.62f, 0.8f}).Image("kit/bubbleTail"),
              kit::Text("", theme::Prose(20, theme::kInk), {348, 90}).At({0, 2}).As(popup.textLabel),
          }),
      Box("Guide")
          .Size({88, 88})
          .Image("kit/medallion")
          .As(popup.character)
          .Hidden()
          .Children({
              portraits::Face(portraits::kMerlin, 64).At({0, -3}),
          }),
  });
  // Keeps the portrait moving at its usual pace while a lesson slows the game.
  popup.character->GetInChildren<Skeleton>()->unscaledTime = true;
  return popup;
}

// The words change and the portrait appears at once; the bubble follows after 0.3 seconds.
// Stopping the old tween keeps a hide still under way from closing it again.
void TutorialDialoguePopup::ShowPopup(std::string_view text) {
  textLabel->SetText(text);
  character->SetActive(true);
  tweenId.Kill();
  Sequence(tweenId)
      .Wait(kShowDelay)
      .Then(ScaleTo(dialoguePopUp, 1, 1).Ease(kOutElastic))
      .With(FadeTo(dialoguePopUp, 1, 0.5f))
      .Unscaled();
}

void TutorialDialoguePopup::HidePopup() {
  character->SetActive(false);
  tweenId.Kill();
  Sequence(tweenId)
      .Then(ScaleTo(dialoguePopUp, 0, kHideSeconds).Ease(kOutElastic))
      .With(FadeTo(dialoguePopUp, 0, kHideSeconds))
      .Unscaled();
}

// Swings between the present scale and 0.8 without end, which is why showing and hiding must stop
// it.
void TutorialDialoguePopup::CallAttention() {
  tweenId.Kill();
  ScaleTo(dialoguePopUp, kPulseScale, 0.3f).Play(tweenId).Yoyo().Unscaled();
}

void TutorialDialogue::ShowDialogueWithState(TutorialDialogueState state) {
  if (!globals.isGameInTutorialState) return;
  // Recorded before the words are looked up, so that Reword can find them again after a change of
  // device.
  currentState = state;
  if (state != Hint::none) ShowDialogueWithString(WordsOf(state));
}

void TutorialDialogue::ShowDialogueWithString(std::string_view text) {
  tdp.ShowPopup(text);
  // Each new hint gets its full ten seconds, whatever was left of the last.
  schedulerId.Kill();
  After(schedulerId, kPatienceSeconds, [this] {
    if (canCallAttention && currentState != Hint::Aim_Assist_Rotation) tdp.CallAttention();
  });
}

void TutorialDialogue::HideDialogue() {
  currentState = Hint::none;
  // Without this the timer could replace the closing tween with a pulse and scale the bubble up
  // again.
  schedulerId.Kill();
  tdp.HidePopup();
}

// Replaces only the words: the bubble does not spring open anew and the ten seconds are not
// restarted.
void TutorialDialogue::Reword() {
  if (currentState != Hint::none) tdp.textLabel->SetText(WordsOf(currentState));
}

}  // namespace ww
