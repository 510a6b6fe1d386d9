#include "app/game.h"

#include "app/scenes.h"

namespace ww {

Game::Game(const GameOptions& options, Store& store)
    : world({options.dataDir, options.bakedDir, options.seed, options.screenSize, SceneTable()}, store) {}

}  // namespace ww
