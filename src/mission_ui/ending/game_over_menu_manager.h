#pragma once

#include "engine/engine.h"

namespace ww {

class GameOverLoseDesktop;
class GameOverMobile;
class GameOverWinDesktop;

/// Takes over when a mission ends: clears the field, then opens the end screen or leaves for the survival menu.
/// It waits inactive, and a loss calls it as it is.
class GameOverMenuManager : public Component {
 public:
  static GameOverMenuManager& Create(ObjectRef canvas);

  /// After a win only, before the fields below are set.
  void Init();
  void GameOverSequence();

  int totalKillsCount = 0;
  bool isBossDefeated = false;

  GameOverMobile* gameOverMobile = nullptr;
  GameOverWinDesktop* gameOverWinDesktop = nullptr;
  GameOverLoseDesktop* gameOverLoseDesktop = nullptr;

 private:
  void PickEndScreen();
  void BossGameOver();
  void BossWinWithMission();
  void TrainingGameOver();
  void SurvivalGameOver();
  void KeepSurvivalRecords() const;

  Image* blackOverlay = nullptr;
  int currentMissionPlayed = 0;
};

}  // namespace ww
