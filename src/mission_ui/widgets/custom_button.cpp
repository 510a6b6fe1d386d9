/*
 * Turns pointer events into hover, press and release, and runs the button's action on release. A
 * button has either a face that moves up and down or, as a skeleton button, a picture that is
 * swapped and a parent that is scaled. Motions of the face share faceMotion, and a new one stops
 * the last. While the button calls for attention, the bobbing owns the face and hover and press
 * leave it alone.
 */
#include "mission_ui/widgets/custom_button.h"

#include "core/audio_manager.h"
#include "core/globals.h"

namespace ww {
namespace {

constexpr float kHoverLift = 3;
constexpr float kHoverScale = 1.1f;
constexpr float kPressDepth = 7.5f;
constexpr float kPressSeconds = 0.04f;
constexpr float kHopHeight = 12;
constexpr float kReturnSeconds = 0.1f;
constexpr float kBobBeat = 0.04f;
constexpr float kBobDip = 0.75f;
constexpr float kBobTop = 5;
constexpr Color kBaseShade{0.7f, 0.7f, 0.7f, 0.7f};

}  // namespace

CustomButton::CustomButton() {
  onEnter = [this](const PointerEvent&) {
    if (hoverAction && !IgnoresPointer()) hoverAction();
    OnMouseEnter();
  };
  onExit = [this](const PointerEvent&) { OnMouseExit(); };
  onDown = [this](const PointerEvent&) { OnMouseDown(); };
  onUp = [this](const PointerEvent&) { OnMouseUp(); };
  onDragBegin = [this](const PointerEvent&) { OnBeginDrag(); };
  onDragEnd = [this](const PointerEvent&) { OnEndDrag(); };
}

// The resting height and picture are taken from the image as it stands now; later moves and swaps
// return to them.
void CustomButton::Start() {
  if (!mainImage) return;
  defaultPos = mainImage->object.LocalPosition().y;
  defaultSprite = mainImage->picture;
}

bool CustomButton::IgnoresPointer() const { return globals.isTouchDragging || !isInteractable; }

void CustomButton::OnMouseEnter() {
  if (IgnoresPointer()) return;
  globals.canBePressed = false;
  ShowHover(true);
  if (!isSkeletonButton) PlaceFace(defaultPos + kHoverLift);
  PlaySound(AudioType::Menu, "cursorClick");
}

void CustomButton::OnMouseExit() {
  if (IgnoresPointer()) return;
  globals.canBePressed = true;
  ShowHover(false);
  if (isSkeletonButton) {
    if (pressedSprite) mainImage->picture = defaultSprite;
  } else {
    // Leaving also forgets the press, so a press that slides off the face and is released
    // elsewhere runs no action.
    if (!isAttentive) PlaceFace(defaultPos);
    isMouseDown = false;
  }
}

// The face moves on real time here and below, as buttons are also pressed while the game is paused.
void CustomButton::OnMouseDown() {
  if (IgnoresPointer()) return;
  globals.canBePressed = false;
  // A second press before the release changes nothing.
  if (std::exchange(isMouseDown, true)) return;
  if (isSkeletonButton) {
    if (pressedSprite) mainImage->picture = pressedSprite;
  } else if (!isAttentive) {
    faceMotion.Kill();
    MoveLocalYTo(mainImage, defaultPos - kPressDepth, kPressSeconds).Play(faceMotion).Unscaled();
  }
}

void CustomButton::OnMouseUp() {
  if (IgnoresPointer() || isMouseDragging) return;
  globals.canBePressed = true;
  // A release counts only after a press on this button.
  if (!std::exchange(isMouseDown, false)) return;
  if (isSkeletonButton) {
    if (pressedSprite) mainImage->picture = defaultSprite;
  } else if (!isAttentive) {
    faceMotion.Kill();
    JumpLocalTo(mainImage, {}, kHopHeight, 1, kReturnSeconds).Play(faceMotion).Unscaled();
  }
  // A copy, since the action may replace itself.
  if (const auto action = isOn ? defaultAction : offAction) action();
}

// Marks the button as pressed, then takes the path of a real release. A button that cannot be used
// therefore ignores this too.
void CustomButton::Submit() {
  isMouseDown = true;
  OnMouseUp();
}

void CustomButton::ShowHover(bool hovered) {
  isHovered = hovered;
  UpdateFocusRing();
  // The piece to tint is the label for the present state; a button that is on but has no label
  // tints its top image instead.
  Graphic* lettering = defaultLabel;
  if (isSkeletonButton) {
    if (parent) parent->SetScale(hovered ? kHoverScale : 1);
    if (skeletonObject) skeletonObject->Play(hovered ? "animation" : "none", kLoop);
  } else if (!isOn) {
    lettering = offLabel;
  } else if (!lettering) {
    lettering = topImage;
  }
  if (lettering) lettering->color = hovered ? fontColor : kWhite;
}

void CustomButton::PlaceFace(float y) {
  // The bobbing sequence calls this from within, so stopping the motion then would end the bobbing
  // at its first step.
  if (!isAttentive) faceMotion.Kill();
  if (mainImage) mainImage->object.SetLocalPosition({0, y});
}

void CustomButton::SetIsOn(bool value) {
  isOn = value;
  for (Label* label : {defaultLabel, offLabel}) {
    if (!label) continue;
    // When on, the default label shows and the other hides; when off, the reverse.
    label->SetActive((label == defaultLabel) == value);
    label->color = kWhite;
  }
  SetButtonColor(value ? GREEN : RED);
}

void CustomButton::SetInteractable(bool value) {
  // It will not hear the pointer leave.
  if (!value && isHovered) OnMouseExit();
  // Changed only after the exit above, which would be ignored once the button is no longer
  // interactable.
  isInteractable = value;
  if (greyScaleShader) greyScaleShader->greyscale = value ? 0 : 1;
}

void CustomButton::SetButtonColor(Color color) {
  if (mainImage) mainImage->color = color;
  // The base is a darker, partly transparent copy of the face colour: a full channel of 1 becomes
  // 0.7.
  if (baseImage) baseImage->color = color * kBaseShade;
}

void CustomButton::SetSelected(bool value) {
  isSelected = value;
  UpdateFocusRing();
}

void CustomButton::UpdateFocusRing() {
  // Either reason is enough, so a selected button keeps its ring when the pointer leaves.
  if (focusRing) focusRing->SetActive(isSelected || isHovered);
}

void CustomButton::CallForAttention(float speed) {
  isAttentive = true;
  // Stopped by hand, because PlaceFace leaves the motion running once isAttentive is set.
  faceMotion.Kill();
  PlaceFace(defaultPos);
  // A larger speed makes slower bobs: 5 gives moves of 0.2 seconds, 1 gives 0.04.
  const float move = speed * kBobBeat;
  // Each bob starts from rest, so the face drops back from the top before it dips.
  Sequence(faceMotion)
      .Call([this] { PlaceFace(defaultPos); })
      .Then(MoveLocalYTo(mainImage, defaultPos - kBobDip, move))
      .Wait(move + kBobBeat)
      .Then(MoveLocalYTo(mainImage, kBobTop, move))
      .Wait(move + kBobBeat)
      .Loop();
}

// The loop has no end of its own, so it is stopped here and the face glides back to rest from
// wherever it was.
void CustomButton::StopAttention() {
  isAttentive = false;
  faceMotion.Kill();
  MoveLocalTo(mainImage, {0, defaultPos}, kReturnSeconds).Play(faceMotion).Unscaled();
}

}  // namespace ww
