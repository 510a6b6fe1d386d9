/*
 * Pairs each scene's name with the function that builds it.
 */
#include "app/scenes.h"

#include "core/mission/gameplay_scene.h"
#include "frontend/map/world_map_controller.h"
#include "frontend/shop/main_menu_controller.h"
#include "frontend/survival_menu.h"
#include "frontend/title/main_menu.h"
#include "frontend/title/splash_manager.h"
#include "frontend/video_player_scene_manager.h"

namespace ww {

// A row's position is the index that EnterScene takes: Splash is 0 and Gameplay 4. Inserting or
// moving a row shifts the others, so the scene constants must keep step.
std::vector<SceneDefinition> SceneTable() {
  return {
      {"Splash", SplashManager::Create},           //
      {"MainMenu", MainMenu::Create},              //
      {"WorldMap", WorldMapController::Create},    //
      {"Shop", MainMenuController::Create},        //
      {"Gameplay", BuildGameplayScene},            //
      {"Video", VideoPlayerSceneManager::Create},  //
      {"Survival", SurvivalMenu::Create},          //
  };
}

}  // namespace ww
