/*
 * Runs the end screen as a chain of timed steps that share one tween id. Show stores the result,
 * builds the layout and starts the background, figures and outcome. A win drops a chest, and
 * opening it pays, saves and later offers the buttons; a loss offers them after a delay. One flag,
 * missionSequencePlayed, keeps the reward from being paid twice by the chest and PayUnopenedChest,
 * and another, disableMenu, lets a single exit through.
 */
#include "mission_ui/ending/game_over_mobile.h"

#include "core/audio_manager.h"
#include "core/data/game_data.h"
#include "core/globals.h"
#include "core/mission/mission_manager.h"
#include "mission_ui/ending/end_backdrop.h"
#include "mission_ui/ending/side_kick_unlock_manager.h"
#include "mission_ui/ending/unlock_manager.h"
#include "mission_ui/ending/xp_bar.h"
#include "mission_ui/mission_rules.h"
#include "mission_ui/widgets/custom_button.h"

namespace ww {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kPopSeconds = 0.3f;
constexpr float kXpRefreshDelay = 0.9f;
constexpr float kCoinCountDelay = 0.95f;
constexpr float kCoinCountSeconds = 1;
/// From the opening of the chest to what follows it.
constexpr float kRewardSeconds = kCoinCountSeconds + 1.25f;
constexpr float kChestShrinkSeconds = 0.15f;
constexpr float kPilotDelay = 1;
constexpr float kLossButtonsDelay = 1.5f;
constexpr float kBossImageDelay = 2;
constexpr int kCoinsPerClink = 4;
constexpr int kFirstMissionPastShopLesson = 3;
constexpr float kButtonSpacing = 296;

}  // namespace

void GameOverMobile::Show(int kills, int missionPlayed, bool boss) {
  // A second call while the screen is up would build the layout and start the sequences again.
  if (IsActive()) return;
  totalKillsCount = kills;
  currentMissionPlayed = missionPlayed;
  isBossMenu = boss;
  // Needs the fields above, since the layout is built to suit the outcome. Init comes last because
  // it animates the parts made here.
  BuildLayout();
  SetActive(true);
  Init();
}

void GameOverMobile::Init() {
  Log("Initializing Game Over Screen");
  inputActions.OnMove("Navigate", [this](Vec2 direction) { NavigateButtons(direction); });
  inputActions.OnPress("Submit", [this] { OnSubmit(); });
  inputActions.OnPress("Cancel", [this] { OnClose(); });
  inputActions.EnableExclusive();

  Log("Initializing Game Over Screen");
  ShowBackground();
  ShowFigures();
  InitGameEnd();
  if (globals.isMissionComplete) ShowUnlocks();
  Log("Initializing Game Over Screen Complete");
}

void GameOverMobile::ShowBackground() {
  const bool won = globals.isMissionComplete;
  const std::string_view bossMood = won ? "bossWinScreenBg" : "bossLoseScreenBg";
  const std::string_view missionMood = won ? "trainingGameOverBg" : "bossWinScreenBg";
  Log("Setting BG Anim");
  bgLayer->Play(isBossMenu ? bossMood : missionMood, kLoop);
  CoverTheScreen(bgLayer->object);
  FadeTo(bgLayer, 1, kFadeSeconds).Play(tweenId);
  layoutParent->SetScale(0);
  // The layout pops up halfway through the background's fade, from 0.25 to 0.55 seconds.
  Sequence(tweenId).Wait(kFadeSeconds / 2).Then(ScaleTo(layoutParent, 1, kPopSeconds).Ease(kOutBack));
}

void GameOverMobile::ShowFigures() {
  descLabel->SetText(Mission().missionText);
  // A boss or a clock can win the mission without scoring its points.
  const int points = globals.isMissionComplete ? Mission().totalPointsRequired : Mission().totalPoints;
  progressLabel->SetText(Format("{}/{}", points, Mission().totalPointsRequired));
  // On a win this is still the total without the reward, which is added when the chest is opened.
  coinsLabel->SetText(std::to_string(Save().coins));
  xpbar->Init();

  After(tweenId, 0.5f, [this] { xpbar->FadeXpBar(1, kFadeSeconds); });
  // The steps run one after another: coins fade in from 1 to 1.5 seconds, the container until 2,
  // and the kills count up until 3.5.
  Sequence(tweenId)
      .Wait(1)
      .Then(FadeTo(coinsRow, 1, kFadeSeconds))
      .Then(FadeTo(objectContainer, 1, kFadeSeconds))
      .Then(Interpolate(0, static_cast<float>(totalKillsCount), 1.5f,
                        [this](float kills) { killsLabel->SetText(std::to_string(static_cast<int>(kills))); }));
}

void GameOverMobile::InitGameEnd() {
  Log("Initializing game End Anim");
  // Everything below is for a loss. The buttons come at 1.5 seconds; the picture comes before them
  // at 1 second, or after them at 2 for a boss.
  if (globals.isMissionComplete) return DropChest();
  Audio().PlayMusic(Track::bossLoose, false, 1);
  After(tweenId, kLossButtonsDelay, [this] {
    Log("Showing Mission Fail buttons");
    ShowMissionFailedButtons();
  });
  if (isBossMenu) return ShowBossImage();
  After(tweenId, kPilotDelay, [this] { ShowOutcome(); });
}

void GameOverMobile::ShowBossImage() {
  Log("Showing Boss Image");
  globals.allowDialogueFromBoss = false;
  After(tweenId, kBossImageDelay, [this] { ShowOutcome(); });
}

void GameOverMobile::ShowOutcome() { ScaleTo(outcomePicture, 1, kPopSeconds).Ease(kOutBack).Play(tweenId); }

void GameOverMobile::ShowUnlocks() {
  // The saved mission is still the one just won, because PayReward has yet to advance it.
  if (isBossMenu && Save().currentMission == kIslandRisesMission) {
    sideKickUnlockManager->Show();
    FadeTo(fadeLayer, 1, kFadeSeconds).Play(tweenId).Yoyo(2);
  }
  // The two popups take turns: if the side kick's is open, the item unlocks wait until it closes.
  if (!sideKickUnlockManager->IsActive()) return unlockManager->Show();
  sideKickUnlockManager->onClosed.Listen(*this, [this] { unlockManager->Show(); });
}

void GameOverMobile::DropChest() {
  PlaySound(AudioType::Menu, "chestIdle");
  PlaySound(AudioType::Menu, "chest_drop");
  Sequence(tweenId)
      .Wait(1.6f)
      .Call([] { PlaySound(AudioType::Menu, "chest_drop"); })
      .Wait(0.4f)
      .Call([this] {
        Log("Chest Anim");
        chestStage->SetActive(true);
        chest->Play("chestIdle", kLoop);
      })
      .Then(ScaleTo(chestStage, 1, 0.2f).Ease(kOutElastic))
      .Call([this] {
        Log("Chest Shown");
        // Set only once the chest has landed, about 2.2 seconds in, so that OnSubmit cannot open
        // it while it is still on its way.
        hasChestDropped = true;
        chestButton->SetActive(true);
        Director().ShakeCamera(30_pt, 5);
      });
}

void GameOverMobile::ChestButtonCall() {
  // The chest is tested first, so a call without one leaves the flag clear and the reward can
  // still be paid by PayUnopenedChest.
  if (!chest || std::exchange(missionSequencePlayed, true)) return;
  chestButton->SetActive(false);
  chest->PlayThenLoop("chestOpen", "rays");
  PlaySound(AudioType::Menu, "chest_unlock");

  // Read before PayReward, which changes the total at once. The label then counts up from this old
  // value, and a reward of no coins skips the count.
  const int coinsBefore = Save().coins;
  PayReward();
  if (const int coinsAfter = Save().coins; coinsAfter > coinsBefore) {
    coin->Play("coin", kLoop);
    After(tweenId, kCoinCountDelay, [=, this] { SetCoinsLabel(coinsBefore, coinsAfter); });
  }
  if (RewardAt(globals.gameModeType, Mission().rewardInXp) > 0) {
    xpbar->GetLabel()->color = kBlack;
    After(tweenId, kXpRefreshDelay, [this] { xpbar->StartUpdateBar(); });
  }

  // By 2.25 seconds the coin count, which ends at 0.95 + 1 = 1.95, is over. After an ordinary
  // mission the chest then shrinks to make room for the outcome picture; after a boss it stays.
  // The buttons come last in both cases.
  Sequence rest = After(tweenId, kRewardSeconds, [this] { sideKickUnlockManager->Show(); });
  if (!isBossMenu) rest.Then(ScaleTo(chestStage, 0, kChestShrinkSeconds)).Call([this] { ShowOutcome(); });
  rest.Call([this] { ShowMissionCompleteButtons(); });
}

void GameOverMobile::PayUnopenedChest() {
  if (std::exchange(missionSequencePlayed, true)) return;
  // Runs while the saved mission is still the one that was won; PayReward then moves it on.
  Director().ManageStars();
  PayReward();
}

// Everything is saved at once, whatever the screen has yet to show: the game may be closed at any moment.
void GameOverMobile::PayReward() {
  FileHandler& save = Save();
  const int reward = RewardAt(globals.gameModeType, Mission().rewardInCoins);
  save.coins += reward;
  save.logTotalCoins += reward;
  // Must be compared before the mission advances below. Replaying mission 3 with 5 completed keeps
  // the 5 and moves the current mission to 4. SaveData comes last so that it takes in all of these
  // changes. Nothing here stops a second payment; both callers check the flag first.
  if (save.missionsCompleted < save.currentMission) {
    save.missionsCompleted = save.currentMission;
    save.missionUnlock = 1;
  }
  ++save.currentMission;
  sideKickUnlockManager->RecordUnlock();
  save.SaveData();
}

void GameOverMobile::SetCoinsLabel(int from, int to) {
  coin->Play("coinJump", kLoop);
  Interpolate(0, static_cast<float>(to - from), kCoinCountSeconds,
              [this, from](float counted) {
                // The clink follows the total shown, not the coins added: counting up from 102, it
                // can sound at 104 and 108.
                const int shown = from + static_cast<int>(counted);
                coinsLabel->SetText(std::to_string(shown));
                if (shown % kCoinsPerClink == 0) PlaySound(AudioType::Menu, "coinCollected");
              })
      .Play(tweenId)
      .Call([this] { coin->Play("coin", kLoop); });
}

void GameOverMobile::ShowMissionFailedButtons() {
  std::vector<CustomButton*> buttons;
  if (Save().missionsCompleted > 0) buttons.push_back(shopButton);
  buttons.push_back(hqButton);
  if (CanRetry()) buttons.push_back(retryButton);

  // The same condition makes PlayCallback take a heart, so the label and the price must change
  // together.
  const bool costsHeart = Save().currentMission >= kFirstMissionWithHearts;
  retryButton->defaultLabel->SetActive(!costsHeart);
  retryButtonHeartLabel->SetActive(costsHeart);
  Offer(std::move(buttons), hqButton);
}

void GameOverMobile::ShowMissionCompleteButtons() {
  // PayReward has already advanced the saved mission, so the limit of 3 is reached by winning
  // mission 2. For the same reason the last mission is recognised below by currentMissionPlayed.
  if (Save().currentMission >= kFirstMissionPastShopLesson) SetShopLesson(ShopLesson::kPast);
  if (GetShopLesson() == ShopLesson::kNotOffered) return Offer({shopButton}, shopButton);
  if (currentMissionPlayed >= kLastMission) return Offer({shopButton, hqButton}, hqButton);
  Offer({shopButton, hqButton, nextMissionButton}, hqButton);
}

// The list must not be empty and must contain the selected button; otherwise Select would store an
// index past the end, which OnSubmit would then use.
void GameOverMobile::Offer(std::vector<CustomButton*> buttons, const CustomButton* selected) {
  buttonList = std::move(buttons);
  for (CustomButton* button : {shopButton, hqButton, nextMissionButton, retryButton}) button->SetActive(false);
  // Centres the row on zero: three buttons stand at -296, 0 and 296, two at -148 and 148.
  float x = -kButtonSpacing * static_cast<float>(buttonList.size() - 1) / 2;
  for (CustomButton* button : buttonList) {
    button->SetActive(true);
    button->object.SetLocalX(std::exchange(x, x + kButtonSpacing));
    button->hoverAction = [this, button] { Select(button); };
  }
  buttonsContainer->SetActive(true);
  Select(selected);
}

void GameOverMobile::Select(const CustomButton* button) {
  selectedButton = static_cast<int>(std::ranges::find(buttonList, button) - buttonList.begin());
  for (CustomButton* each : buttonList) {
    // On touch no button is highlighted, yet the index is still kept, so a later press of Submit
    // has a target.
    each->SetSelected(each == button && GetInput().ActiveDevice() != Device::kTouch);
    each->StopAttention();
  }
}

bool GameOverMobile::IsCovered() const { return unlockManager->IsActive() || sideKickUnlockManager->IsActive(); }

void GameOverMobile::NavigateButtons(Vec2 direction) {
  // The cast drops fractions, so a tilt of 0.7 does not move. The selection stops at both ends,
  // and an empty list fails the range check.
  const int next = selectedButton + static_cast<int>(direction.x);
  if (IsCovered() || next == selectedButton || next < 0 || next >= std::ssize(buttonList)) return;
  CustomButton* button = buttonList[static_cast<size_t>(next)];
  Select(button);
  button->CallForAttention(1);
  PlaySound(AudioType::Menu, "cursorClick");
}

void GameOverMobile::OnSubmit() {
  if (IsCovered()) return;
  if (!buttonList.empty()) return buttonList[static_cast<size_t>(selectedButton)]->Submit();
  // Until buttons are offered, Submit opens the chest; repeated presses are ignored by
  // ChestButtonCall.
  if (hasChestDropped) ChestButtonCall();
}

// Not while the shop's lesson is the only way on.
void GameOverMobile::OnClose() {
  if (!IsCovered() && hqButton->IsActive()) MapCallback();
}

// All four exits share this flag, so a second press during the change of scene does nothing.
bool GameOverMobile::TakeExit() { return !std::exchange(disableMenu, true); }

void GameOverMobile::ShopCallback() {
  if (TakeExit()) LeaveForShop();
}

void GameOverMobile::MapCallback() {
  if (TakeExit()) LeaveForMap(false);
}

void GameOverMobile::NextMissionCallBack() {
  if (TakeExit()) LeaveForMap(true);
}

void GameOverMobile::PlayCallback() {
  // Checked before the heart is taken, so a double press costs only one.
  if (!TakeExit()) return;
  if (Save().currentMission >= kFirstMissionWithHearts) Save().AddHearts(-1);
  LeaveMission(kGameplayScene);
}

}  // namespace ww
