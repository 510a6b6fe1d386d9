/*
 * Decides by game type what follows a mission. GameOverSequence switches off the enemies, then
 * PickEndScreen opens the mobile end screen with the kills, mission and boss flag or, for
 * survival, keeps the records and loads the survival scene. Init resets the kill count and the
 * boss flag, so values set before it are lost.
 */
#include "mission_ui/ending/game_over_menu_manager.h"

#include "core/audio_manager.h"
#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "core/globals.h"
#include "core/mission/game_shared_data.h"
#include "enemies/enemy.h"
#include "mission_ui/ending/game_over_desktop.h"
#include "mission_ui/ending/game_over_mobile.h"
#include "mission_ui/widgets/kit.h"

namespace ww {

GameOverMenuManager& GameOverMenuManager::Create(ObjectRef canvas) {
  Assembly assembly;
  Box overlay = kit::Dimmer(0).In(canvas).With<GameOverMenuManager>().Hidden();
  GameOverMenuManager& manager = overlay.Get<GameOverMenuManager>();
  overlay.As(manager.blackOverlay);
  manager.gameOverMobile = &GameOverMobile::Create(canvas);
  manager.gameOverWinDesktop = &GameOverWinDesktop::Create(canvas);
  manager.gameOverLoseDesktop = &GameOverLoseDesktop::Create(canvas);
  return manager;
}

void GameOverMenuManager::Init() {
  globals.backFromGamePlay = true;
  isBossDefeated = false;
  totalKillsCount = 0;
  // Kept now because paying the reward moves the saved mission on, and the end screen still needs
  // the one that was played.
  currentMissionPlayed = Save().currentMission;
  FadeTo(blackOverlay, 1, 1).Play();
}

void GameOverMenuManager::GameOverSequence() {
  // The shared list is emptied before the loop, so an enemy that changes it while being switched
  // off cannot disturb the iteration. Entries may be null.
  for (Enemy* enemy : std::exchange(Pools().enemyList, {})) {
    if (enemy) enemy->SetActive(false);
  }
  PickEndScreen();
}

void GameOverMenuManager::PickEndScreen() {
  switch (globals.gameType) {
    case GameType::Training: return TrainingGameOver();
    case GameType::Survival: return SurvivalGameOver();
    case GameType::Dungeon: return;
    case GameType::Arena:
      // An undefeated boss means a loss. A defeated one opens the screen only if the mission is
      // complete too.
      if (!isBossDefeated) return BossGameOver();
      if (globals.isMissionComplete) BossWinWithMission();
  }
}

void GameOverMenuManager::BossGameOver() {
  Log("Boss Game Over");
  gameOverMobile->Show(totalKillsCount, currentMissionPlayed, true);
}

void GameOverMenuManager::BossWinWithMission() { gameOverMobile->Show(totalKillsCount, currentMissionPlayed, true); }

void GameOverMenuManager::TrainingGameOver() {
  if (!globals.isMissionComplete) Audio().StopAllSoundEffects();
  gameOverMobile->Show(totalKillsCount, currentMissionPlayed, false);
}

void GameOverMenuManager::SurvivalGameOver() {
  KeepSurvivalRecords();
  globals.didComeFromSurvivalScene = true;
  LoadScene(kSurvivalScene);
}

void GameOverMenuManager::KeepSurvivalRecords() const {
  FileHandler& save = Save();
  globals.enemiesTillLastWave = 0;
  globals.enemiesKilledInCurrentSession = totalKillsCount;
  save.totalKillsSurvivalMode = std::max(save.totalKillsSurvivalMode, totalKillsCount);
  Saved().SetInt(keys::kTotalKillsSurvivalMode, save.totalKillsSurvivalMode);
  // The wave record is written only when beaten: after a best of 12, a run of 9 leaves both copies
  // alone.
  if (save.totalWavesSurvivalMode < globals.survivalModeWaveCounter) {
    save.totalWavesSurvivalMode = globals.survivalModeWaveCounter;
    Saved().SetInt(keys::kTotalWavesSurvivalMode, save.totalWavesSurvivalMode);
  }
  save.maxTimeSurvivalMode = std::max(save.maxTimeSurvivalMode, static_cast<int>(Globals::timerForSurvival));
}

}  // namespace ww
