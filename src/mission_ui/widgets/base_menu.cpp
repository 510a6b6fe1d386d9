/*
 * Keeps one row of a menu selected and runs rows on request. The constructor binds the input
 * actions to virtual handlers, so a derived menu can replace them. Keys and pointer both change
 * selectedPosition and leave it to UpdateSelected to clamp it and move the mark.
 */
#include "mission_ui/widgets/base_menu.h"

#include "core/audio_manager.h"
#include "mission_ui/widgets/main_menu_button.h"

namespace ww {
namespace {

constexpr float kEnableDelay = 0.2f;
constexpr float kClickVolume = 0.5f;

}  // namespace

BaseMenu::BaseMenu() {
  inputActions.OnMove("Navigate", [this](Vec2 direction) { OnNavigationButtonInput(direction); });
  inputActions.OnPress("Submit", [this] { OnSubmitButtonInput(); });
  inputActions.OnPress("Cancel", [this] { OnBackButtonInput(); });
}

void BaseMenu::Init() {
  clickSound = "click";
  hoverSound = "cursorClick";
}

void BaseMenu::SetEnable(bool enable) {
  // A pending switch-on is dropped first, or it would undo a switch-off made within the 0.2
  // seconds.
  enabling.Kill();
  if (enable) {
    After(enabling, kEnableDelay, [this] { isEnabled = true; });
  } else {
    isEnabled = false;
  }
}

void BaseMenu::AddNewGameLabel(MainMenuButton& button, Vec2 position) {
  button.object.SetLocalPosition(position);
  buttonsList.push_back(&button);
  UpdateSelected();
}

void BaseMenu::SetBlurScene(bool shown) {
  if (blurObject) blurObject->SetActive(shown);
}

// Null for an index outside the list, which is how an exitIndex out of range leaves Cancel without
// effect.
MainMenuButton* BaseMenu::RowAt(int index) const {
  return index >= 0 && index < std::ssize(buttonsList) ? buttonsList[static_cast<size_t>(index)] : nullptr;
}

void BaseMenu::UpdateSelected() {
  if (buttonsList.empty()) return;
  selectedPosition = std::clamp(selectedPosition, 0, static_cast<int>(buttonsList.size()) - 1);
  MainMenuButton& selected = *RowAt(selectedPosition);
  // With three rows, a step past the end gives 3, clamped to 2. That row is already selected, so
  // no sound is played.
  if (selected.GetIsSelected()) return;
  for (MainMenuButton* row : buttonsList) row->SetIsSelected(false);
  // The first selection is silent, as it comes from filling the menu and not from the player.
  if (!std::exchange(firstSound, false) && !hoverSound.empty()) PlaySound(AudioType::Menu, hoverSound);
  selected.SetIsSelected(true);
}

// A diagonal such as (1, 1) counts both ways and gives 0.
int BaseMenu::StepOf(Vec2 direction) {
  return static_cast<int>(direction.y < 0 || direction.x > 0) - static_cast<int>(direction.y > 0 || direction.x < 0);
}

/// A diagonal is a step forward and then a step back, each of them taken, so at the last row it moves up one.
void BaseMenu::OnNavigationButtonInput(Vec2 direction) {
  if (!isEnabled || buttonsList.empty()) return;
  if (direction.y < 0 || direction.x > 0) {
    ++selectedPosition;
    UpdateSelected();
  }
  if (direction.y > 0 || direction.x < 0) {
    --selectedPosition;
    UpdateSelected();
  }
}

void BaseMenu::OnSubmitButtonInput() {
  MainMenuButton* row = RowAt(selectedPosition);
  if (!isEnabled || !row) return;
  if (!clickSound.empty()) PlaySound(AudioType::Menu, clickSound, kClickVolume);
  row->CallMainFunc();
}

void BaseMenu::OnBackButtonInput() {
  MainMenuButton* row = RowAt(exitIndex);
  if (isEnabled && row) row->CallMainFunc();
}

void BaseMenu::OnMouseMoveOver() {
  if (!isEnabled) return;
  // The search does not stop at a match, so where rows overlap the last one under the pointer
  // stays selected.
  for (int index = 0; index < std::ssize(buttonsList); ++index) {
    if (!RowAt(index)->GetPointerOver()) continue;
    selectedPosition = index;
    UpdateSelected();
  }
}

}  // namespace ww
