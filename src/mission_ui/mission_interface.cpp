/*
 * Builds the three canvases of a mission and hangs its screens on them: status displays and
 * lessons lowest, dialogues between, menus on top. The returned struct merely points at what was
 * built.
 */
#include "mission_ui/mission_interface.h"

#include "engine/engine.h"
#include "mission_ui/ending/game_over_menu_manager.h"
#include "mission_ui/hud/player_hud.h"
#include "mission_ui/hud/timer_hud.h"
#include "mission_ui/menus/pause_menu.h"
#include "mission_ui/menus/utility_menu.h"
#include "mission_ui/tutorial/controls_tutorial_manager.h"

namespace ww {

MissionInterface MissionInterface::Create() {
  Assembly assembly;
  Canvas& hud = Canvas::Create("Hud", canvas_order::kHud);
  Canvas& dialogues = Canvas::Create("Dialogues", canvas_order::kDialogues);
  Canvas& screens = Canvas::Create("Screens", canvas_order::kScreens);

  MissionInterface ui;
  ui.utilityMenu = &UtilityMenu::Create(screens);
  ui.pauseMenu = &PauseMenu::Create(screens);
  ui.gameOverMenuManager = &GameOverMenuManager::Create(screens);
  // The pause menu must be made first. The lambda copies its pointer instead of referring to `ui`,
  // a local.
  ui.playerHud = &PlayerHud::Create(hud, [pause = ui.pauseMenu] { pause->Show(); });
  ui.timerHud = &TimerHUD::Create(hud);
  ui.controlsTutorialManager = &ControlsTutorialManager::Create(hud);
  ui.dialoguesPanel = &dialogues.object;
  ui.bossHudParent = &hud.object;
  return ui;
}

}  // namespace ww
