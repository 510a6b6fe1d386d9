/*
 * Starts a run by building the world, resetting the game-wide state and creating the long-lived
 * managers, and settles a won mission when the run ends normally.
 */
#include "app/game.h"

#include <exception>

#include "app/scenes.h"
#include "core/audio_manager.h"
#include "core/data/game_data.h"
#include "core/globals.h"
#include "core/mission/gameplay_scene.h"
#include "core/observer.h"
#include "player/input/desktop_pointer.h"
#include "player/input/input_device_change_manager.h"

namespace ww {

Game::Game(const GameOptions& options, Store& store)
    : world({options.dataDir, options.bakedDir, options.seed, options.screenSize, SceneTable()}, store) {
  // These are globals, so without the reset a second Game would inherit the first one's values.
  // The debug flag has to follow it.
  globals = {};
  globals.debugMode = options.debug;
  configuration = {};
  Observer::Clear();

  GameData::Create();
  AudioManager::Create();
  InputDeviceChangeManager::Create();
  DesktopPointer::Create();
}

Game::~Game() {
  // State that an error has left half made must not reach the save.
  if (std::uncaught_exceptions() == 0) SettleWonMission();
}

}  // namespace ww
