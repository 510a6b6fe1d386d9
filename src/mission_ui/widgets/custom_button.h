#pragma once

#include "engine/engine.h"
#include "mission_ui/widgets/theme.h"

namespace ww {

/// A button whose face rises under the pointer, sinks when pressed and can bob for attention. It is also a switch,
/// with a label and an action for each side. `kit::PushButton` builds one; any part may be left out.
class CustomButton : public PointerTarget {
 public:
  static constexpr Color BLUE = theme::kBlue;
  static constexpr Color GREEN = theme::kGreen;
  static constexpr Color YELLOW = theme::kYellow;
  static constexpr Color RED = theme::kRed;
  static constexpr Color MUTED_GREEN = theme::kMutedGreen;
  static constexpr Color PURPLE = theme::kPurple;

  CustomButton();

  // The pointer calls these. Screens also call the first two to show a selection made by keys or pad.
  void OnMouseEnter();
  void OnMouseExit();
  void OnMouseDown();
  void OnMouseUp();
  void OnBeginDrag() { isMouseDragging = true; }
  void OnEndDrag() { isMouseDragging = false; }

  /// Acts as a press and a release.
  void Submit();

  /// Shows the label of that side, on green or on red.
  void SetIsOn(bool value);
  bool IsOn() const { return isOn; }
  /// A button that is not interactable ignores the pointer and `Submit`.
  void SetInteractable(bool value);
  bool GetInteractable() const { return isInteractable; }
  void SetButtonColor(Color color);
  /// Keeps the focus ring lit, wherever the pointer is.
  void SetSelected(bool value);

  /// Bobs until stopped; `speed` is the length of one move, in units of 0.04 s.
  void CallForAttention(float speed);
  void StopAttention();

  Skeleton* GetSkeletonObject() const { return skeletonObject; }

  Callback defaultAction;
  Callback offAction;
  /// Run when the pointer itself enters, so that a screen's selection can follow it.
  Callback hoverAction;

  Image* mainImage = nullptr;  ///< The face, which rests at y 0.
  Image* baseImage = nullptr;
  Image* topImage = nullptr;  ///< Tinted on hover when there is no label.
  Label* defaultLabel = nullptr;
  Label* offLabel = nullptr;
  Object* focusRing = nullptr;
  Color fontColor = Color::Hex(0xfff3a0);
  /// Turns the button grey while it is not interactable.
  CanvasGroup* greyScaleShader = nullptr;

  /// Such a button grows and plays "animation" on hover instead of moving its face.
  bool isSkeletonButton = false;
  Object* parent = nullptr;
  Skeleton* skeletonObject = nullptr;
  Picture pressedSprite;

 private:
  void Start() override;

  bool IgnoresPointer() const;
  void ShowHover(bool hovered);
  void PlaceFace(float y);
  void UpdateFocusRing();

  Picture defaultSprite;
  float defaultPos = 0;
  bool isOn = true;
  bool isInteractable = true;
  bool isMouseDown = false;
  bool isMouseDragging = false;
  bool isAttentive = false;
  bool isHovered = false;
  bool isSelected = false;
  TweenId faceMotion;
};

}  // namespace ww
