/*
 * Handles the selection and clicks of menu rows. `SetIsSelected` drives the ring, tint, pulse and
 * callbacks, while the pointer handlers set in the constructors act on the row itself or, for a
 * `MainMenuButton`, pass moves and clicks to the `BaseMenu` above it.
 */
#include "mission_ui/widgets/main_menu_button.h"

#include "mission_ui/widgets/base_menu.h"

namespace ww {
namespace {

constexpr float kPulseScale = 1.05f;
constexpr float kPulseSeconds = 0.35f;

}  // namespace

MenuRowButton::MenuRowButton(bool pulsesWhilePaused) : pulsesWhilePaused(pulsesWhilePaused) {
  onEnter = [this](const PointerEvent&) { SetPointerEnter(true); };
  onExit = [this](const PointerEvent&) { SetPointerEnter(false); };
  onClick = [this] { CallMainFunc(); };
}

void MenuRowButton::InitVariables(std::string_view text, Action action) {
  if (mainLabel) mainLabel->SetText(text);
  mainFunc = std::move(action);
}

void MenuRowButton::SetIsSelected(bool value) {
  // Selecting a selected row is ignored, so its callback and pulse do not start again. Deselecting
  // is not filtered: `unselectedFunc` runs even if the row was not selected.
  if (!mainLabel || (value && isSelected)) return;
  if (focusRing) focusRing->SetActive(value);
  if (value) {
    CallIfSet(selectedFunc);
    Tint(selectedColor);
    Sequence(pulse)
        .Then(ScaleTo(mainLabel, kPulseScale, kPulseSeconds).Ease(kInOutSine))
        .Yoyo()
        .Unscaled(pulsesWhilePaused);
  } else {
    pulse.Kill();
    mainLabel->object.SetScale(1);
    Tint(kWhite);
    CallIfSet(unselectedFunc);
  }
  // Set last, so both callbacks still read the old state through `GetIsSelected`.
  isSelected = value;
}

void MenuRowButton::CallMainFunc() { CallIfSet(mainFunc); }

MainMenuButton::MainMenuButton() : MenuRowButton(true) {
  onMove = [this](const PointerEvent&) {
    if (BaseMenu* menu = object.GetInParents<BaseMenu>()) menu->OnMouseMoveOver();
  };
  onClick = [this] {
    BaseMenu* menu = object.GetInParents<BaseMenu>();
    if (!menu) return CallMainFunc();
    // A finger lands without moving, so the row may not be selected yet.
    menu->OnMouseMoveOver();
    // If the menu did not select this row, a submit would not be meant for it.
    if (GetIsSelected()) menu->OnSubmitButtonInput();
  };
}

void MainMenuButton::SetPointerEnter(bool value) {
  isPointerOver = value;
  if (value) CallIfSet(mouseOverFunc);
}

void MainMenuButton::Tint(Color color) {
  mainLabel->color = color;
  if (setChildColor && childLabel) childLabel->color = color;
}

}  // namespace ww
