// The game, seen and played by a program. The last line of output is one JSON object.

#include <cstdlib>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "app/build_info.h"
#include "engine/engine.h"
#include "engine/scene/world.h"
#include "rig_sheet.h"

namespace ww {
namespace {

int RunRigCommand(const std::string& name, const std::string& shots) {
  Store store;
  World world({.dataDir = DefaultDataDir(), .bakedDir = DefaultBakedDir()}, store);
  SaveRigSheets(world, name, shots);
  fmt::print("{}\n", nlohmann::json{{"result", "ok"}, {"misses", world.Misses()}}.dump());
  return world.Misses().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace ww

int main(int argc, char** argv) try {
  CLI::App app("Plays and inspects Whiskerwing without a window.");
  app.require_subcommand(1);

  std::string name;
  std::string shots;
  CLI::App* rig = app.add_subcommand("rig", "Draw a sheet of a rig or of a file of pictures");
  rig->add_option("name", name, "Its name, or \"all\"")->required();
  rig->add_option("--shots", shots, "The folder for the pictures")->required();

  CLI11_PARSE(app, argc, argv);
  return ww::RunRigCommand(name, shots);
} catch (const std::exception& error) {
  fmt::print(stderr, "playtest: {}\n", error.what());
  return EXIT_FAILURE;
}
