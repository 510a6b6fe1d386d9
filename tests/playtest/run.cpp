/*
 * Runs the playtest program through the shell and turns its output into an Outcome, and supplies
 * the scratch folders and shell quoting that its callers need.
 */
#include "playtest/run.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/build_info.h"
#include "engine/base/log.h"

namespace ww {

Outcome Playtest(const std::string& arguments) {
  FILE* pipe = popen(Format("{} {} 2>&1", Quoted(WW_PLAYTEST), arguments).c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot start playtest");
  Outcome outcome;
  // The letter is an int so that EOF stays distinct from every byte value.
  for (int letter; (letter = std::fgetc(pipe)) != EOF;) outcome.output += static_cast<char>(letter);
  // The status is 0 only for a normal exit with code 0, so a crash counts as failure.
  outcome.succeeded = pclose(pipe) == 0;

  std::istringstream lines(outcome.output);
  for (std::string line; std::getline(lines, line);) {
    // Other lines are plain log text. If several reports appear, the last one stands.
    if (!line.starts_with('{')) continue;
    const auto report = nlohmann::json::parse(line);
    outcome.result = report.value("result", "");
    outcome.digest = report.value("digest", "");
    outcome.rigsReadInPlay = report.value("rigs_read_in_play", std::vector<std::string>());
  }
  return outcome;
}

ScratchFolder::ScratchFolder() {
  std::string name = std::filesystem::temp_directory_path() / "whiskerwing-XXXXXX";
  // mkdtemp writes the chosen name over the X's in place.
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a scratch folder");
  path = name;
}

void ScratchFolder::CopyGameData() const {
  std::filesystem::copy(DefaultDataDir(), path, std::filesystem::copy_options::recursive);
}

std::string Quoted(const std::filesystem::path& path) {
  std::string word = "'";
  // A quote closes the word, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
  for (char letter : path.string()) word += letter == '\'' ? "'\\''" : std::string(1, letter);
  return word + "'";
}

}  // namespace ww
