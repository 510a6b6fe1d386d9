#include "app/scenes.h"

#include "core/gameplay_scene.h"

namespace ww {

std::vector<SceneDefinition> SceneTable() {
  return {
      {"Splash", [] {}},                 //
      {"MainMenu", [] {}},               //
      {"WorldMap", [] {}},               //
      {"Shop", [] {}},                   //
      {"Gameplay", BuildGameplayScene},  //
      {"Video", [] {}},                  //
      {"Survival", [] {}},               //
  };
}

}  // namespace ww
