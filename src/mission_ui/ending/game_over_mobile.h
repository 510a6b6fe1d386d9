#pragma once

#include <vector>

#include "engine/engine.h"

namespace ww {

class CustomButton;
class SideKickUnlockManager;
class UnlockManager;
class XPBar;

/// The screen that ends a mission, on every device. After a win it drops a chest, which pays the reward and saves
/// the progress when it is opened; then, or after a loss, it offers the ways out.
class GameOverMobile : public Component {
 public:
  static GameOverMobile& Create(ObjectRef parent);

  void Show(int kills, int missionPlayed, bool boss);
  /// Opens the chest, once.
  void ChestButtonCall();
  /// Records the win unseen, unless the chest has done so. The screen need not have been shown.
  void PayUnopenedChest();

  // The ways out. Only the first one taken counts.
  void PlayCallback();
  void ShopCallback();
  void MapCallback();
  void NextMissionCallBack();

  /// Shown once there is something to choose.
  Object* buttonsContainer = nullptr;
  CustomButton* shopButton = nullptr;
  CustomButton* hqButton = nullptr;
  CustomButton* nextMissionButton = nullptr;
  CustomButton* retryButton = nullptr;
  /// The buttons on offer, left to right.
  std::vector<CustomButton*> buttonList;
  int selectedButton = 0;
  /// The chest is waiting, or has been opened.
  bool hasChestDropped = false;

  UnlockManager* unlockManager = nullptr;
  SideKickUnlockManager* sideKickUnlockManager = nullptr;

 private:
  void OnDisable() override { inputActions.Disable(); }

  void BuildLayout();
  Box BuildReport();
  Box BuildOutcome();
  Box BuildChest();
  Box BuildButtons();

  void Init();
  void ShowBackground();
  void ShowFigures();
  void InitGameEnd();
  void ShowUnlocks();
  void ShowBossImage();
  void ShowOutcome();
  void DropChest();

  void PayReward();
  void SetCoinsLabel(int from, int to);
  void ShowMissionFailedButtons();
  void ShowMissionCompleteButtons();
  void Offer(std::vector<CustomButton*> buttons, const CustomButton* selected);
  void Select(const CustomButton* button);

  bool IsCovered() const;
  /// True only the first time.
  bool TakeExit();
  void NavigateButtons(Vec2 direction);
  void OnSubmit();
  void OnClose();

  Skeleton* bgLayer = nullptr;
  Image* fadeLayer = nullptr;
  Object* layoutParent = nullptr;
  // Built by `Show`, to suit the outcome. Only a win has a chest.
  CanvasGroup* objectContainer = nullptr;
  Label* descLabel = nullptr;
  Label* progressLabel = nullptr;
  Label* killsLabel = nullptr;
  CanvasGroup* coinsRow = nullptr;
  Label* coinsLabel = nullptr;
  Skeleton* coin = nullptr;
  XPBar* xpbar = nullptr;
  Object* chestStage = nullptr;
  Skeleton* chest = nullptr;
  Object* chestButton = nullptr;
  Object* outcomePicture = nullptr;
  Label* retryButtonHeartLabel = nullptr;

  int totalKillsCount = 0;
  int currentMissionPlayed = 0;
  bool isBossMenu = false;
  bool missionSequencePlayed = false;  ///< The chest has been opened.
  bool disableMenu = false;
  ActionSet inputActions{"Menu"};
  TweenId tweenId;
};

}  // namespace ww
