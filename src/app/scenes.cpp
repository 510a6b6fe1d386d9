#include "app/scenes.h"

namespace ww {

std::vector<SceneDefinition> SceneTable() {
  return {
      {"Splash", [] {}},    //
      {"MainMenu", [] {}},  //
      {"WorldMap", [] {}},  //
      {"Shop", [] {}},      //
      {"Gameplay", [] {}},  //
      {"Video", [] {}},     //
      {"Survival", [] {}},  //
  };
}

}  // namespace ww
