/*
 * Holds the rules on timing, rewards and retries that mission screens share, and the ways out of a
 * mission. LeaveForShop and LeaveForMap set their flags first and then go through LeaveMission,
 * which saves before it loads the scene.
 */
#include "mission_ui/mission_rules.h"

#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "core/globals.h"
#include "core/mission/mission_manager.h"

namespace ww {

// Survival keeps the number of whichever mission was chosen last.
bool IsTimedMission() {
  return !IsSurvivalGame() && (Save().currentMission == kHoldOutMission || Save().currentMission == kVolcanoMission);
}

int RewardAt(GamePlayMode difficulty, int reward) {
  // Integer division rounds down: 75 pays 37 on Easy, 75 on Medium and 150 on Hard.
  if (difficulty == GamePlayMode::Easy) return reward / 2;
  return difficulty == GamePlayMode::Hard ? reward * 2 : reward;
}

bool CanRetry() { return Save().Hearts() > 0 || IsSurvivalGame() || Save().currentMission < kFirstMissionWithHearts; }

void RaiseRecord(std::string_view key, int value) {
  if (value > Saved().GetInt(key)) Saved().SetInt(key, value);
}

ShopLesson GetShopLesson() { return static_cast<ShopLesson>(Saved().GetInt(keys::kShopTutorial)); }

void SetShopLesson(ShopLesson lesson) { Saved().SetInt(keys::kShopTutorial, static_cast<int>(lesson)); }

void LeaveMission(int scene) {
  Save().ReadGuns();
  Save().SaveData();
  // A mission may be left while time is slowed or stopped, and the next scene must not inherit
  // that.
  SetTimeScale(1);
  LoadScene(scene);
}

void LeaveForShop() {
  if (GetShopLesson() == ShopLesson::kNotOffered) {
    SetShopLesson(ShopLesson::kSentToShop);
    globals.shopTutorial = true;
  }
  LeaveMission(kShopScene);
}

void LeaveForMap(bool showNextMission) {
  globals.showNextMission = showNextMission;
  LeaveMission(kMapScene);
}

}  // namespace ww
