// The game, seen and played by a program. The last line of output is one JSON object.

#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "commands/commands.h"
#include "commands/rig_sheet.h"
#include "core/data/file_handler.h"

namespace ww {
namespace {

using Command = std::function<Result(Session&)>;

/// Takes one of the names, which the help and the complaint about any other list.
template <class T>
CLI::Validator OneOf(const std::map<std::string, T>& names) {
  std::string listed;
  for (const auto& [name, value] : names) listed += (listed.empty() ? "" : "|") + name;
  // Both names and list are captured by copy, because the validator is used during parsing, long
  // after this function has returned.
  const auto toValue = [names, listed](std::string& text) {
    const auto found = names.find(text);
    if (found == names.end()) return "must be one of " + listed;
    // The text is replaced by the enumerator's number, which CLI11 then converts to the enum. An
    // empty string as the result means success; any other text is the complaint.
    text = std::to_string(static_cast<int>(found->second));
    return std::string();
  };
  return {toValue, listed};
}

void AddOptions(CLI::App& app, Options& options) {
  const auto setSize = [&options](const std::string& text) {
    // Both numbers must be read, so "1280x" is refused with one, and the rectangle they make must
    // not be empty.
    if (std::sscanf(text.c_str(), "%fx%f", &options.size.x, &options.size.y) != 2 || Rect{{}, options.size}.IsEmpty()) {
      throw CLI::ValidationError("--size", "must be like 1280x720");
    }
  };
  app.add_option("--seed", options.seed, "Equal seeds give equal runs");
  app.add_option("--difficulty", options.difficulty)
      ->transform(OneOf<GamePlayMode>(
          {{"easy", GamePlayMode::Easy}, {"medium", GamePlayMode::Medium}, {"hard", GamePlayMode::Hard}}));
  app.add_option("--device", options.device)
      ->transform(
          OneOf<Device>({{"keyboard", Device::kKeyboardAndMouse}, {"pad", Device::kPad}, {"touch", Device::kTouch}}));
  app.add_option("--preset", options.preset, "Start from the save \"GameStates/N\"");
  app.add_flag("--no-assist", options.noAssist, "Switch assist mode off");
  app.add_flag("--idle", options.idle, "Hands off once play starts");
  app.add_option("--data-dir", options.dataDir, "Another copy of data/")->check(CLI::ExistingDirectory);
  app.add_option("--baked-dir", options.bakedDir, "Another set of baked assets")->check(CLI::ExistingDirectory);
  app.add_option("--shots", options.shots, "The folder for pictures");
  app.add_option("--every", options.every, "Seconds between pictures")->needs("--shots");
  app.add_option_function<std::string>("--size", setSize, "The screen, as WxH");
  app.add_flag("--draw", options.draw, "Draw every step, for timing");
  app.add_option("--draw-every", options.stepsPerDrawing, "Draw only one step in so many")
      ->needs("--draw")
      ->check(CLI::PositiveNumber);
  app.add_flag("--sound", options.sound, "Open the audio device, for timing");
  app.add_option("--trace", options.trace, "A CSV file for the cost of each step");
}

// The options write into these fields during parsing, and the commands read them afterwards, so
// the object must outlive both.
struct Arguments {
  int mission = 0;
  int times = 1;
  int waves = 0;
  float minutes = 0;
  std::string rig;
  CampaignPlan campaign;
};

// Parsing does not run a command, it only stores one in `chosen`. The commands hold `given` by
// reference and so see the values that parsing has put there by the time Run calls them.
void AddCommands(CLI::App& app, Arguments& given, Command& chosen) {
  const auto add = [&](const char* name, const char* description, Command command) {
    // With fallthrough, the general options may also follow the command's name, as in "mission 3
    // --seed 7". The command is captured by copy, since the parameter is gone when the callback
    // runs.
    return app.add_subcommand(name, description)->fallthrough()->callback([&chosen, command] { chosen = command; });
  };
  CLI::App* mission = add("mission", "Play one mission from its preset",
                          [&](Session& s) { return PlayMission(s, given.mission, given.times); });
  mission->add_option("number", given.mission, "0 is the first flight")
      ->required()
      ->check(CLI::Range(kFirstFlightMission, kLastMission));
  mission->add_option("--times", given.times, "Play it so many times in a row")->check(CLI::PositiveNumber);
  add("survival", "Play survival until a wave is cleared", [&](Session& s) { return PlaySurvival(s, given.waves); })
      ->add_option("--waves", given.waves)
      ->required();
  CLI::App* campaign =
      add("campaign", "Play the game from an empty save", [&](Session& s) { return PlayCampaign(s, given.campaign); });
  // Starts at 1, unlike the mission command, which also accepts the first flight.
  campaign->add_option("--until", given.campaign.lastMission, "The last mission")->check(CLI::Range(1, kLastMission));
  campaign->add_option("--write-presets", given.campaign.presetFolder, "A folder for the save at each mission's start");
  add("monkey", "Send random input on all devices", [&](Session& s) { return PlayMonkey(s, given.minutes); })
      ->add_option("--minutes", given.minutes, "Of game time")
      ->required();
  add("content", "Load all content and check its references and rules", CheckContent);
  // The option is looked up in the app, so AddOptions must have run first; get_option throws for a
  // name it does not know.
  add("tour", "Save a picture of every screen", TakeTour)->needs(app.get_option("--shots"));
  add("rig", "Draw a sheet of a rig or of a file of pictures",
      [&](Session& s) {
        SaveRigSheets(World::Current(), given.rig, s.options.shots);
        return Result::kOk;
      })
      ->needs(app.get_option("--shots"))
      ->add_option("name", given.rig, "Its name, or \"all\"")
      ->required();
}

int Run(const Command& command, const Options& options) {
  // Made outside the try block, so that it still exists in the handler, which describes it, takes
  // a picture and reports. Exceptions other than Stuck pass on to main.
  Session session(options);
  try {
    return session.Report(command(session));
  } catch (const Stuck& stuck) {
    fmt::print(stderr, "Stuck, {}: {}\n", stuck.what(), session.Describe());
    session.Shoot("stuck");
    return session.Report(Result::kStuck);
  }
}

}  // namespace
}  // namespace ww

// The try covers the whole body, so that a failure in setting up the options or the session also
// ends in the JSON line below.
int main(int argc, char** argv) try {
  CLI::App app("Plays and inspects Whiskerwing without a window.");
  ww::Options options;
  ww::Arguments arguments;
  ww::Command command;
  ww::AddOptions(app, options);
  ww::AddCommands(app, arguments, command);
  // Exactly one command is needed, so `chosen` is filled whenever parsing succeeds.
  app.require_subcommand(1);
  // For a wrong command line, or a call for help, the macro prints the message and returns from
  // main, and Run is not reached.
  CLI11_PARSE(app, argc, argv);
  return ww::Run(command, options);
} catch (const std::exception& error) {
  fmt::print(stderr, "playtest: {}\n", error.what());
  // The JSON is passed as an argument, because fmt would take its braces for placeholders in a
  // format string.
  fmt::print("{}\n", R"({"result":"failed","misses":[]})");
  return EXIT_FAILURE;
}
