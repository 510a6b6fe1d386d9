#pragma once

#include "engine/engine.h"

namespace ww {

class CustomButton;
class OptionsMenu;
class PopUp;
class StartMenu;

/// The title screen. It also closes the first launch and, in debug mode, offers cheats.
class MainMenu : public Component {
 public:
  static MainMenu& Create();

  /// Takes back what the first flight gave the pilot.
  static void FirstLaunch();
  static void InitVariables();
  void ReadyToGo();

  // Cheats.
  void QuickLoadCallBack();
  void ResetCallBack();
  void SetCoinsCallBack();
  static void ShowFpsCallBack();
  void GodModeCallBack();
  void DieQuickCallBack();
  void ShowCheatButtonsCallBack();

  /// Skips the entrance for the flight to the map, if set before the first frame.
  bool _allowContinue = false;

 private:
  void Start() override { Init(); }
  void Update() override;

  void Init();
  void FitTitle();
  void BuildCheatLayer(ObjectRef canvas);
  void LoadTypedGameState();
  void PollCheatKeys();

  StartMenu* startMenu = nullptr;
  Skeleton* titleSkeleton = nullptr;
  Bone bindBone;

  bool isDebugMode = false;
  Object* cheatButtonsContainer = nullptr;
  Label* godModeLabel = nullptr;
  Label* dieModeLabel = nullptr;
  PopUp* notificationPopUp = nullptr;
  PopUp* notificationPopUp2 = nullptr;
};

}  // namespace ww
