/*
 * Turns the command line into options, then opens the window, the save and the game and hands them
 * to the main loop. An exception on the way is printed with the program's name and becomes a
 * failing exit code.
 */
#include <cstdlib>
#include <filesystem>
#include <random>

#include <CLI/CLI.hpp>

#include "app/game.h"
#include "core/enums.h"
#include "engine/base/log.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/window.h"
#include "engine/storage/store.h"

namespace ww {
namespace {

constexpr const char* kProgram = "whiskerwing";

struct Options {
  GameOptions game;
  WindowSettings window{.title = "Whiskerwing"};
  std::string saveDir;
};

void Describe(CLI::App& app, Options& options) {
  app.set_version_flag("--version", "Whiskerwing " + Version());
  app.add_flag("--fullscreen", options.window.fullscreen, "Start in full screen (F11 switches)");
  app.add_option("--save-dir", options.saveDir, "Keep the save here, not in ~/.local/share/whiskerwing")
      ->type_name("DIR");
  app.add_option("--data-dir", options.game.dataDir, "Read the design data from here")->type_name("DIR");
  app.add_flag("--debug", options.game.debug, "Turn on the developer's aids and a fuller log");
}

void Play(Options options) {
  SetLogLevel(options.game.debug ? LogLevel::kInfo : LogLevel::kWarning);
  // Checked before the window opens, so a wrong folder gives only a message.
  for (const std::string& folder : {options.game.dataDir, options.game.bakedDir}) {
    if (!std::filesystem::is_directory(folder)) throw DataError(folder + ": the game's data is not there");
  }

  // The window comes first because its pixel size goes into the game's options. Locals die in
  // reverse order, so the game goes while the store it was given still exists.
  Window window(options.window);
  options.game.screenSize = window.PixelSize();
  // Replaces the fixed default of 1, so that runs differ.
  options.game.seed = std::random_device()();
  Store store(options.saveDir.empty() ? UserDataFolder(kProgram) : options.saveDir);
  Game game(options.game, store);
  window.SetIcon("app_icon/icon");
  game.world.EnterScene(kSplashScene);
  RunMainLoop(window, game.world);
}

}  // namespace
}  // namespace ww

int main(int argc, char** argv) try {
  CLI::App app("Whiskerwing: a cat, a small plane, and a sky full of trouble.", ww::kProgram);
  ww::Options options;
  ww::Describe(app, options);
  // This macro returns from main by itself for --help, --version and bad arguments, so Play is not
  // reached.
  CLI11_PARSE(app, argc, argv);
  ww::Play(options);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}: {}\n", ww::kProgram, error.what());
  return EXIT_FAILURE;
}
