#pragma once

namespace ww {

class ControlsTutorialManager;
class GameOverMenuManager;
class Object;
class PauseMenu;
class PlayerHud;
class TimerHUD;
class UtilityMenu;

/// The canvases of a mission, back to front. Markers and touch controls belong below the first.
namespace canvas_order {
inline constexpr int kHud = 20;
inline constexpr int kDialogues = 30;
inline constexpr int kScreens = 40;
}  // namespace canvas_order

/// Every screen and overlay of the gameplay scene. They live as long as the scene.
struct MissionInterface {
  /// Builds them all, each in the state in which it waits to be called.
  static MissionInterface Create();

  PlayerHud* playerHud = nullptr;
  TimerHUD* timerHud = nullptr;
  UtilityMenu* utilityMenu = nullptr;
  PauseMenu* pauseMenu = nullptr;
  GameOverMenuManager* gameOverMenuManager = nullptr;
  ControlsTutorialManager* controlsTutorialManager = nullptr;
  /// The parent of dialogue boxes and portraits.
  Object* dialoguesPanel = nullptr;
  /// The parent to give to `BossHud::Create`.
  Object* bossHudParent = nullptr;
};

}  // namespace ww
