/*
 * Runs the HUD once it is built. `Start` hooks up the events, `Init` fills the gauges and starts
 * two repeating polls, and calls from outside push in health, special charge and combo points. The
 * slide into view needs both `Init` and the game-start event, in either order. The frame is drawn
 * by two rigs: skins and animations go to both, while gauge positions and lamp attachments go to
 * `mainHud` alone.
 */
#include "mission_ui/hud/player_hud.h"

#include "core/audio_manager.h"
#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "core/events.h"
#include "core/extention_methods.h"
#include "core/globals.h"
#include "core/mission/mission_manager.h"
#include "core/observer.h"
#include "mission_ui/hud/combo_manager.h"
#include "mission_ui/mission_rules.h"
#include "mission_ui/tutorial/controls_tutorial_manager.h"
#include "mission_ui/widgets/kit.h"
#include "player/input/input_controller.h"
#include "player/player_controller.h"

namespace ww {
namespace {

// Each kind of animation has a track of its own, so that the looping glow goes on while the
// special or berserk animation plays.
constexpr int kSpecialTrack = 0;
constexpr int kGlowTrack = 1;
constexpr int kBerserkTrack = 2;
constexpr std::string_view kLight = "Pilot/Berserk_Light";

constexpr float kSlideInSeconds = 0.5f;
constexpr float kSlideOutSeconds = 0.1f;
constexpr float kProgressDelay = 2;
constexpr float kProgressPeriod = 0.5f;
constexpr float kEnergyPeriod = 0.03f;
constexpr float kProgressY = -20;
constexpr float kKillsY = -30;
constexpr float kPauseX = -40;

constexpr int kMissionsBeforeCombo = 3;
constexpr float kSpecialReady = 99;
constexpr float kReadyLabelDelay = 0.25f;
constexpr float kBlinkSeconds = 0.25f;
constexpr float kSpecialIconSize = 44;

void ShowHint(CustomButton& glyph) {
  glyph.SetActive(true);
  glyph.CallForAttention(1);
}

void HideHint(CustomButton& glyph) {
  glyph.StopAttention();
  glyph.SetActive(false);
}

}  // namespace

void PlayerHud::Start() {
  // The layout places the object off screen. That x is where `HideHud` returns to, so it must be
  // read before any slide moves the object.
  initialX = object.LocalPosition().x;
  comboManagerObj->Init();
  UpdateHearts();
  // The first flight calls `Init` while its start screen is still up.
  Observer::RegisterCustomEvent(*this, events::kGameStart, [this] {
    // If the event comes before `Init`, only the flag is kept, and `Init` does the sliding in.
    startScreenLeft = true;
    if (canShowSpecialLabel) ShowHud();
  });
  Observer::RegisterCustomEvent(*this, events::kHidePlayerHud, [this] { HideHud(); });
  Observer::RegisterCustomEvent(*this, events::kNewWave, [this] { OnWaveCleared(); });
  Observer::RegisterCustomEvent(*this, events::kAddPlayerHeart, [this] { PlayHeartAddAnim(); });
  // The hint that is up belongs to the device before.
  GetInput().onDeviceChanged.Listen(*this, [this] {
    // With no label up the ability is not ready, and enabling would show a hint too early.
    // Otherwise the old device's hint is cleared before the new one's is lit.
    if (!specialLabel->IsActiveSelf()) return;
    DisableSpecialAbilityButton();
    EnableSpecialAbilityButton();
  });
}

void PlayerHud::Init() {
  // The exchange returns the old value, so a second call leaves here, before it could start a
  // second pair of polls.
  if (std::exchange(canShowSpecialLabel, true)) return;
  PlayOnFrames("Glow", kLoop, kGlowTrack);
  mainHud->ClearAttachment("Pilot/Brisquet_HUD_Glow");
  if (IsFirstFlight()) {
    SetWhitePortrait();
    HideProgressBar();
  }
  Director().SetSpecialGlow(false);
  mainHud->SetPathPosition("specialBarPath", specialButtonFill->fillAmount);

  UpdateLevel();
  UpdateXpBar();
  UpdateHealthBar(100);
  UpdateEnergyBar();
  UpdateCoins();
  Every(*this, 0, kProgressPeriod, [this] { UpdateProgress(); });
  Every(*this, 0, kEnergyPeriod, [this] { UpdateEnergyBar(); });
  // Decided once, when the HUD starts: with 2 missions completed the lamps stay out for this whole
  // flight, with 3 they work. The tutorial has them from the beginning.
  _isComboUnlocked = Save().missionsCompleted >= kMissionsBeforeCombo || globals.isTutorial;

  InitProgressLabel();
  InitPauseButton();
  if (startScreenLeft) ShowHud();
}

void PlayerHud::ShowHud() {
  // Both slides run under `slideId`. Without the kill, a show and a hide that overlap would pull x
  // two ways.
  slideId.Kill();
  MoveLocalXTo(object, 0, kSlideInSeconds).Play(slideId);
}

// On real time, since the dialogue that it makes way for freezes the game.
void PlayerHud::HideHud() {
  slideId.Kill();
  MoveLocalXTo(object, initialX, kSlideOutSeconds).Play(slideId).Unscaled();
}

void PlayerHud::HideProgressBar() { progressBarRect->SetActive(false); }

void PlayerHud::SetPauseButtonActive(bool active) { pauseButton->SetActive(active); }

void PlayerHud::SetWhitePortrait() {
  for (Skeleton* frame : {mainHud, glowHud}) frame->SetSkin("FTUX");
}

void PlayerHud::PlayOnFrames(std::string_view animation, Playback playback, int track) {
  for (Skeleton* frame : {mainHud, glowHud}) frame->Play(animation, playback, {.track = track});
}

// Brings down one of the two plates that wait above the top edge: the kill counter in survival,
// the progress bar otherwise. Boss and timed missions get neither. On a first flight `Init` has
// already deactivated the bar, so sliding it doesn't make it visible.
void PlayerHud::InitProgressLabel() {
  if (globals.isBossMode || IsTimedMission()) return;
  const bool survival = IsSurvivalGame();
  Sequence(*this)
      .Wait(kProgressDelay)
      .Then(MoveLocalYTo(survival ? survivalProgressRect : progressBarRect, survival ? kKillsY : kProgressY,
                         kSlideInSeconds));
}

void PlayerHud::InitPauseButton() {
  if (globals.isBossMode || IsFirstFlight()) return;
  SetPauseButtonActive(true);
  MoveLocalXTo(pauseButton, kPauseX, kSlideInSeconds).Play();
}

void PlayerHud::UpdateHealthBar(float percentage) { mainHud->SetPathPosition("healthPath", Clamp01(percentage / 100)); }

void PlayerHud::UpdateEnergyBar() {
  mainHud->SetPathPosition("energyPath", Fraction(Plane().stats.energy, static_cast<float>(Save().PlayerEnergy)));
}

void PlayerHud::UpdateLevel() { levelLabel->SetText(std::to_string(Save().playerLevel)); }

void PlayerHud::UpdateXpBar() { xpBarFill->fillAmount = Save().XpFraction(); }

// While a wave bonus counts up, the label trails the saved coins: 350 saved with 60 not yet shown
// reads 290.
void PlayerHud::UpdateCoins() { coinsLabel->SetText(std::to_string(Save().coins - bonusNotShown)); }

void PlayerHud::UpdateHearts() { heartsLabel->SetText(std::to_string(Save().Hearts())); }

void PlayerHud::UpdateProgress() {
  if (IsSurvivalGame()) {
    // In survival this poll keeps the books too. The kills reach `globals` and the record during
    // play, at most about half a second late, without waiting for the run to end.
    globals.killsThisRun = Director().killsThisRun;
    survivalProgressLabel->SetText(std::to_string(globals.killsThisRun));
    RaiseRecord(keys::kTotalSurvivalKills, globals.killsThisRun);
    return;
  }
  const int points = Mission().totalPoints;
  const int required = Mission().totalPointsRequired;
  progressLabel->SetText(Format("{} {}/{}", MenuText("InGameHud", "progress"), points, required));
  progressBarFill->fillAmount = Fraction(static_cast<float>(points), static_cast<float>(required));
}

// The layout starts with a small, faint padlock, so colour and size are set along with the
// picture. The input controller's image gets the same picture.
void PlayerHud::SetSpecialImage(RearGunType type) {
  specialImage->picture = Format("item_icons/{}", keys::Item(type));
  InputController::instance->specialImage->picture = specialImage->picture;
  specialImage->color = kWhite;
  specialImage->object.SetSizeDelta({kSpecialIconSize, kSpecialIconSize});
}

void PlayerHud::UpdateSpecialBar(float charge) {
  specialButtonFill->fillAmount = Clamp01(charge / 100);
  InputController::instance->specialButtonFill->fillAmount = specialButtonFill->fillAmount;
  mainHud->SetPathPosition("specialBarPath", specialButtonFill->fillAmount);
  // Before `Init` the dials fill but nothing is announced. `allowSpecialGlow` stays as it was, so
  // an ability that is already charged is announced by the first update after `Init`.
  if (!canShowSpecialLabel) return;
  // The flag lets each change be announced once. Going 98, 100, 100 announces on the first 100
  // only; a fall to exactly 99 changes nothing, and 98 then counts as spent.
  if (charge > kSpecialReady && allowSpecialGlow) {
    ShowSpecialReady();
  } else if (charge < kSpecialReady && !allowSpecialGlow) {
    ShowSpecialSpent();
  }
}

void PlayerHud::ShowSpecialReady() {
  allowSpecialGlow = false;
  specialBlink.Kill();
  specialGlow->SetActive(false);
  // The label and the hint come a moment later, under an id that `ShowSpecialSpent` kills.
  // Otherwise an ability used within that quarter second would still be called ready.
  After(specialTweenId, kReadyLabelDelay, [this] {
    specialLabel->SetActive(true);
    EnableSpecialAbilityButton();
  });
  PlaySound(AudioType::Player, "powerUpCollected2");
  PlayOnFrames("ShowSpecial", kOnce, kSpecialTrack);
  // The exchange runs only in the tutorial, so other flights leave the flag alone. Within it, a
  // second full charge doesn't start the lesson again.
  if (globals.isFTUETutorial && !std::exchange(globals.specialAbilityTutorialExecuted, true)) {
    Director().controlsTutorialManager->ChangeState(TutorialState::Activate_Special_Ability_Mode);
  }
}

void PlayerHud::ShowSpecialSpent() {
  allowSpecialGlow = true;
  specialTweenId.Kill();
  specialLabel->SetActive(false);
  specialBlink = DoBlink(specialGlow, kBlinkSeconds);
  DisableSpecialAbilityButton();
  PlayOnFrames("HideSpecial", kOnce, kSpecialTrack);
}

// Lights the hint for one device and leaves the others as they are, so a change of device needs
// `DisableSpecialAbilityButton` first.
void PlayerHud::EnableSpecialAbilityButton() {
  switch (GetInput().ActiveDevice()) {
    case Device::kTouch: return Director().SetSpecialGlow(true);
    case Device::kPad: return ShowControllerIndicator();
    case Device::kKeyboardAndMouse: return ShowDesktopButtons();
  }
}

void PlayerHud::DisableSpecialAbilityButton() {
  Director().SetSpecialGlow(false);
  for (CustomButton* glyph : {desktopSpecialAbility, specialAbilityPS, specialAbilityXbox}) HideHint(*glyph);
}

void PlayerHud::ShowDesktopButtons() {
  // An active pad rules out the key hint, even when this is called directly.
  if (GetInput().ActivePad()) return HideHint(*desktopSpecialAbility);
  ShowHint(*desktopSpecialAbility);
}

void PlayerHud::ShowControllerIndicator() { ShowHint(kit::PadHasShapes() ? *specialAbilityPS : *specialAbilityXbox); }

// Redraws all ten lamps each time. Going from 3 to 4 lights lamps 1 to 4, clears 5 to 10 and
// flashes only lamp 4; falling from 4 to 2 flashes none. In berserk mode, or before combos are
// unlocked, the call is dropped and `comboLevel` stays.
void PlayerHud::UpdateComboBar(int lights) {
  if (Plane().isBerzerkMode || !_isComboUnlocked) return;
  for (int light = 1; light <= kComboLights; ++light) {
    if (light > lights) {
      mainHud->ClearAttachment(Numbered(kLight, light));
      continue;
    }
    mainHud->SetAttachment(Numbered(kLight, light), kLight);
    if (light == lights && comboLevel < lights) comboAnims[static_cast<size_t>(light - 1)]->Play("Main");
  }
  comboLevel = lights;
  if (lights < kComboLights) return;

  PlayOnFrames("BerserkMode", kOnce, kBerserkTrack);
  for (Skeleton* frame : {mainHud, glowHud}) frame->Queue("animation", kOnce, {.track = kBerserkTrack});
  // This must come before berserk mode starts: once `isBerzerkMode` is set, the check at the top
  // would drop the call and leave ten lamps lit. The nested call ends early, since 0 is below ten.
  UpdateComboBar(0);
  Plane().EnterBerzerkMode();
}

int PlayerHud::GetKillCombo() const { return comboManagerObj->killComboCounter; }

void PlayerHud::AddKillToComboManager() { comboManagerObj->AddKill(); }

}  // namespace ww
