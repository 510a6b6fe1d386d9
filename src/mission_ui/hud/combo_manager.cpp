/*
 * Keeps a combo count with the timer image as its clock: fillAmount is the state itself, not a
 * mere display of it. AddKill refills it and adds one, while Update drains it and takes one off
 * when it runs out. Nothing drains before Init.
 */
#include "mission_ui/hud/combo_manager.h"

#include "core/events.h"
#include "core/globals.h"
#include "core/mission/mission_manager.h"
#include "core/observer.h"
#include "mission_ui/hud/player_hud.h"

namespace ww {
namespace {

constexpr float kLongestDrain = 4;
constexpr float kDrainLostPerOrb = 0.2f;
constexpr float kShortestDrain = 1.5f;
constexpr float kFillAfterDecay = 0.75f;
constexpr float kRestSeconds = 10;

}  // namespace

void ComboManager::Init() {
  killComboCounter = 0;
  schedulerUpdate = true;
}

// Slow motion does not slow the drain, but a pause or a dialogue holds it.
void ComboManager::Update() {
  if (!schedulerUpdate || TimeScale() == 0) return;
  if (killComboCounter == 0) {
    timer.fillAmount = 1;
    return;
  }
  // Seconds for a full bar to drain, shorter as the count grows: 3.8 with one orb, 2.2 with nine.
  const float drain = std::max(kLongestDrain - kDrainLostPerOrb * static_cast<float>(killComboCounter), kShortestDrain);
  timer.fillAmount -= kStepSeconds / drain;
  if (timer.fillAmount < 0) {
    EndKillCombo();
    timer.fillAmount = kFillAfterDecay;
  }
}

void ComboManager::EndKillCombo() {
  // In the tutorial the count is kept, though Update still sets the timer back to three quarters.
  if (globals.isFTUETutorial) return;
  --killComboCounter;
  ReportToMission();
  Observer::DispatchCustomEvent(events::kComboEnd);
}

void ComboManager::AddKill() {
  if (!allowIncrease) return;
  timer.fillAmount = 1;
  ++killComboCounter;
  Director().playerHud->AddComboPoint();
  ReportToMission();
  if (killComboCounter < PlayerHud::kComboLights) return;

  // The reset follows the report, so a Multiplier mission has already received the full count.
  killComboCounter = 0;
  allowIncrease = false;
  After(*this, kRestSeconds, [this] {
    Observer::DispatchCustomEvent(events::kComboEnd);
    allowIncrease = true;
  });
}

void ComboManager::ReportToMission() const {
  if (Mission().missionType == MissionType::Multiplier) Mission().SetPoint(killComboCounter);
}

}  // namespace ww
