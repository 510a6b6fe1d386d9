/*
 * Runs the briefing screen over the slowed scene, from filling in its texts to starting the
 * mission. Init decides whether there are difficulty cards, and an empty `startingButtons` means
 * there is no choice. Mouse, keyboard and pad share one index, `selected`, which Select moves and
 * ShowSelection draws. Picking a card goes through Choose, which stores the difficulty first.
 * Every way of starting ends in OnExitButtonCallBack, which lets only its first call through.
 */
#include "mission_ui/menus/utility_menu.h"

#include "core/audio_manager.h"
#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "core/events.h"
#include "core/globals.h"
#include "core/mission/mission_manager.h"
#include "core/observer.h"
#include "mission_ui/mission_rules.h"
#include "mission_ui/widgets/custom_button.h"
#include "player/input/input_controller.h"
#include "player/player_controller.h"
#include "player/weapons/secondary_weapon.h"

namespace ww {
namespace {

constexpr float kOverlayAlpha = 100.0f / 255;
constexpr float kCloseUpZoom = -200_pt;
// At a tenth of normal speed a tween on game time would take ten times as long, so 0.35 seconds
// would become 3.5. The tweens that close this screen are therefore unscaled.
constexpr float kSlowMotion = 0.1f;
constexpr float kTakeOffZoomSeconds = 0.001f;
constexpr float kOverlayFadeSeconds = 0.35f;
constexpr float kSlideSeconds = 0.15f;
constexpr Vec2 kBelowTheScreen{0, -500};

/// In the order of `GamePlayMode`. Each names a card and its text.
constexpr std::array<std::string_view, 3> kDifficulties = {"easy", "medium", "hard"};
constexpr int kHardest = kDifficulties.size() - 1;

/// Spreads the shown entries of a row of the control help evenly over the whole row, from where its first entry
/// stands to where its last stands, shown or not. A row with nothing left out keeps its own spacing.
void SpreadShownEntries(Object& row) {
  const auto& entries = row.Children();
  std::vector<Object*> shown;
  for (const auto& entry : entries) {
    if (entry->IsActiveSelf()) shown.push_back(entry.get());
  }
  // A single shown entry would make the divisor below 0, and with none the unsigned subtraction
  // would wrap around.
  if (shown.size() < 2 || shown.size() == entries.size()) return;
  const float first = entries.front()->LocalPosition().x;
  // The keyboard row runs from -282 to 316. Without the dash five entries remain, so the step is
  // 598 / 4 = 149.5 and they stand at -282, -132.5, 17, 166.5 and 316.
  const float step = (entries.back()->LocalPosition().x - first) / static_cast<float>(shown.size() - 1);
  for (size_t index = 0; index < shown.size(); ++index)
    shown[index]->SetLocalX(first + step * static_cast<float>(index));
}

void LeaveOut(const std::array<Object*, 3>& entries) {
  for (Object* entry : entries) entry->SetActive(false);
}

}  // namespace

void DifficultyRewardStats::Init(int difficultyType, int coins, int xp) {
  currentDifficulty = difficultyType - 1;
  coinsLabel->SetText(std::to_string(coins));
  xpLabel->SetText(std::to_string(xp));
}

void UtilityMenu::Init() {
  blackOverlay->SetActive(true);
  blackOverlay->color.a = kOverlayAlpha;
  globals.zoomValueWhileGame = kCloseUpZoom;
  globals.g_showDifficultyInUtilityMenu = false;
  SetTimeScale(kSlowMotion);

  const PList& texts = Design().GetTextData("MissionData")[CurrentMissionKey()];
  title->SetText(texts.Text("Text"));
  briefing->SetText(texts.Text("Description"));
  escapeLabel->SetText(MenuText("Controls", IsFirstFlight() ? "skip" : "pause"));
  if (!InputController::IsDashUnlocked()) LeaveOut(dashHelp);
  if (!SecondaryWeapon::HasRearGun()) LeaveOut(specialHelp);
  // Each dash entry stands in a different device's row, next to that row's special, so going
  // through these three parents closes the gaps of both. It has to follow both LeaveOut calls,
  // since it counts what is still active.
  for (Object* entry : dashHelp) SpreadShownEntries(*entry->Parent());
  exitButton->defaultAction = [this] { OnExitButtonCallBack(); };
  // The result is used as an index into the cards, so a stored value out of range is pulled in: 7
  // becomes 2 and -1 becomes 0. With nothing stored, the current mode is taken.
  selected = std::clamp(Saved().GetInt(keys::kGamePlayModeType, static_cast<int>(globals.gameModeType)), 0, kHardest);
  SetActive(true);
  if (!IsFirstFlight() && !IsSurvivalGame()) CreateDifficultyButtons();
  ShowSelection();
  GetInput().onDeviceChanged.Listen(*this, [this] { ShowSelection(); });

  inputActions.OnMove("Navigate", [this](Vec2 direction) { OnNavigationButtonInput(direction); });
  inputActions.OnPress("Submit", [this] { OnSubmitButtonInput(); });
  inputActions.OnPress("Cancel", [this] { OnBackButtonInput(); });
  inputActions.EnableExclusive();
}

// Finds the cards by the names that the layout gave them, so those must match `kDifficulties`.
// Cards are added in the order of GamePlayMode, which lets `selected` serve both as an index and
// as a mode.
void UtilityMenu::CreateDifficultyButtons() {
  for (int index = 0; index <= kHardest; ++index) {
    const std::string_view name = kDifficulties[static_cast<size_t>(index)];
    const auto difficulty = static_cast<GamePlayMode>(index);
    CustomButton& button = *difficultyButtonsContainer->Find(name)->Get<CustomButton>();
    button.defaultLabel->SetText(MenuText("MissionInfoMenu", name));
    button.defaultAction = [this, difficulty] { Choose(difficulty); };
    button.hoverAction = [this, index] { Select(index); };
    button.object.GetInChildren<DifficultyRewardStats>()->Create(1, RewardAt(difficulty, Mission().rewardInCoins),
                                                                 RewardAt(difficulty, Mission().rewardInXp));
    if (!GetInput().ActivePad()) button.skeletonObject->Play("animation", kLoop);
    startingButtons.push_back(&button);
  }
  difficultyButtonsContainer->SetActive(true);
  noChoiceContainer->SetActive(false);
}

void UtilityMenu::Select(int index) {
  selected = index;
  // Every card is told that the pointer left, or the old one could keep its hover look when a pad
  // or key moves the choice.
  for (CustomButton* button : startingButtons) button->OnMouseExit();
  ShowSelection();
}

// Draws the highlight afresh from `selected` and the active device, so it suits a new choice as
// well as a change of device. Touch play marks nothing, and the rays are for the pad alone.
void UtilityMenu::ShowSelection() {
  const Device device = GetInput().ActiveDevice();
  exitButton->SetSelected(device != Device::kTouch);
  if (startingButtons.empty()) return;
  const CustomButton* chosen = startingButtons[static_cast<size_t>(selected)];
  for (CustomButton* button : startingButtons) button->SetSelected(button == chosen && device != Device::kTouch);
  rays->SetActive(device == Device::kPad);
  rays->SetLocalPosition(chosen->object.LocalPosition());
}

void UtilityMenu::Choose(GamePlayMode difficulty) {
  // The mission has been built for the first choice.
  if (isExit) return;
  Observer::DispatchCustomEvent(events::kMousePointerHide);
  // Has to be set before OnExitButtonCallBack, which starts the game. The stored copy is what Init
  // preselects next time.
  globals.gameModeType = difficulty;
  Saved().SetInt(keys::kGamePlayModeType, static_cast<int>(difficulty));
  OnExitButtonCallBack();
}

void UtilityMenu::OnExitButtonCallBack() {
  // The panel is still there while it slides away, and two keys released in one frame call this
  // twice; later calls stop here.
  if (std::exchange(isExit, true)) return;
  inputActions.Disable();
  globals.canGenerateLightening = true;
  globals.zoomInForSec = kTakeOffZoomSeconds;
  FadeTo(blackOverlay, 0, kOverlayFadeSeconds).Play().Call([this] { blackOverlay->SetActive(false); }).Unscaled();
  MoveLocalTo(object, kBelowTheScreen, kSlideSeconds).Ease(kOutExpo).Play().Unscaled().Call([this] {
    Plane().skeletonAnimation->timeScale = Design().GetPlayerData()["Stats"]["timeScale"].Float("value");
    SetActive(false);
  });
  Observer::DispatchCustomEvent(events::kGameStart);
  Director().StartGame();
}

void UtilityMenu::OnNavigationButtonInput(Vec2 direction) {
  if (IsFirstFlight()) return OnExitButtonCallBack();
  // The cast drops the fraction, so a push of 0.7 counts as 0 and is ignored. There is no
  // wrapping: left from 0 gives -1, which is refused.
  const int next = selected + static_cast<int>(direction.x);
  if (startingButtons.empty() || next == selected || next < 0 || next > kHardest) return;
  Select(next);
  startingButtons[static_cast<size_t>(selected)]->OnMouseEnter();
  PlaySound(AudioType::Enemy, "cursorClick");
}

void UtilityMenu::OnSubmitButtonInput() {
  Log("Pressed");
  if (startingButtons.empty()) return OnExitButtonCallBack();
  Choose(static_cast<GamePlayMode>(selected));
  PlaySound(AudioType::Enemy, "click");
}

void UtilityMenu::OnBackButtonInput() {
  // Where a difficulty can be chosen, Cancel does nothing.
  if (IsFirstFlight()) OnExitButtonCallBack();
}

void UtilityMenu::OnKeyPressed() {
  for (Key key : {Key::kEscape, Key::kSpace, Key::kReturn, Key::kUp, Key::kDown, Key::kLeft, Key::kRight}) {
    if (IsFirstFlight() && GetInput().WasReleased(key)) OnExitButtonCallBack();
  }
}

}  // namespace ww
