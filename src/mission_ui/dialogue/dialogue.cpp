/*
 * Slides a bubble up with one line of speech and holds the game still until it is closed. Init
 * fills and places it, freezes time and takes the input; CloseDialogue slides it down and then
 * releases both. The open flag stops a second close, while dialogueShowing admits the pointer only
 * once the bubble is at rest. An owner can chain lines by calling Init again from onCloseDialogue.
 */
#include "mission_ui/dialogue/dialogue.h"

#include "mission_ui/widgets/kit.h"

namespace ww {
namespace {

constexpr Vec2 kSize{560, 136};
constexpr float kSideX = 180.7015f;
constexpr float kShownY = -208;
constexpr float kHiddenY = -510;
constexpr float kSlideSeconds = 0.2f;
/// From the bubble's edge on the speaker's side, inwards.
constexpr float kArrowInset = -18;
constexpr float kNameInset = 150;

}  // namespace

Dialogue& Dialogue::Create(ObjectRef parent) {
  Assembly assembly;
  Box box = Box("DialogueBox").In(parent).Size(kSize).At({0, kHiddenY}).With<Dialogue>().Hidden();
  Dialogue& dialogue = box.Get<Dialogue>();
  box.Children({
      // The click that closes a line must not also press what lies beneath.
      Box("Shield").Size({10000, 10000}).Blocker(),
      Box("Bubble").Stretch().Image("kit/bubble"),
      Box("Arrow").Image("kit/bubbleTail").As(dialogue.arrowRect),
      kit::Text("", theme::Prose(23, theme::kInk, Align::kLeft), {504, 92}).At({0, -4}).As(dialogue.dialogueTMP),
      kit::Plate({240, 42})
          .As(dialogue.nameTag)
          .Children({
              kit::Text("", theme::Display(21, theme::kBrass), {214, 28}).As(dialogue.headingTMP),
          }),
      kit::SubmitGlyph().At(anchor::kBottomRight, {-56, 0}).Scale(0.85f),
  });
  dialogue.inputActions.OnPress("Submit", [&dialogue] { dialogue.CloseDialogue(); });
  dialogue.inputActions.OnPress("Cancel", [&dialogue] { dialogue.CloseDialogue(); });
  return dialogue;
}

void Dialogue::Init(std::string_view heading, std::string_view line, bool alignLeft) {
  // With alignLeft the bubble sits at x -180.7 and the speaker is on the right: the name lies at
  // 280 - 150 = 130 and the tail at 280 + 18 = 298, just past the edge.
  const float towardsSpeaker = alignLeft ? 1 : -1;
  headingTMP->SetText(heading);
  dialogueTMP->SetText(line);
  nameTag->SetActive(!heading.empty());
  nameTag->SetLocalPosition({towardsSpeaker * (kSize.x / 2 - kNameInset), kSize.y / 2 + 2});
  arrowRect->SetLocalPosition({towardsSpeaker * (kSize.x / 2 - kArrowInset), 10});
  arrowRect->SetScaleX(-towardsSpeaker);

  SetActive(true);
  open = true;
  dialogueShowing = false;
  object.SetLocalPosition({-towardsSpeaker * kSideX, kHiddenY});
  tweenID.Kill();
  // Unscaled, because time stops just below and the slide would otherwise stand still.
  MoveLocalYTo(object, kShownY, kSlideSeconds).Play(tweenID).Unscaled().Call([this] { dialogueShowing = true; });
  SetTimeScale(0);
  inputActions.EnableExclusive();
}

// It keeps the input to itself until it has gone, so that a second press does not pause or skip.
void Dialogue::CloseDialogue() {
  if (!std::exchange(open, false)) return;
  dialogueShowing = false;
  if (closeFaceDialogue) closeFaceDialogue();
  // A slide-up cut short must not finish later and mark the bubble as at rest.
  tweenID.Kill();
  MoveLocalYTo(object, kHiddenY, kSlideSeconds).Play(tweenID).Unscaled().Call([this] {
    SetActive(false);
    SetTimeScale(1);
    // This comes last because the callback may call Init, whose display and freeze the two steps
    // above would undo.
    if (onCloseDialogue) onCloseDialogue();
  });
}

void Dialogue::Update() {
  if (dialogueShowing && GetInput().WasPointerPressed()) CloseDialogue();
}

}  // namespace ww
