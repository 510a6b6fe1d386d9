#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/log.h"

namespace ww {

class Session;

/// What is wrong with the content, a line for each fault.
struct Findings {
  void Add(std::string line) {
    if (std::ranges::find(lines, line) == lines.end()) lines.push_back(std::move(line));
  }

  /// Runs a check, noting the data error that ends it, if any.
  template <class Check>
  void Try(const Check& check) {
    try {
      check();
    } catch (const DataError& error) {
      Add(error.what());
    }
  }

  std::vector<std::string> lines;
};

/// Loads every rig, picture, sound and tune, and checks what each rig "needs".
void CheckAssets(Findings& findings);
/// That the lists hold every key that the game reads, each of the right kind.
void CheckListShapes(Findings& findings);
/// The references between the lists, and the rules that keep each mission winnable.
void CheckRules(Findings& findings);
/// Opens every scene and mission with its preset, and makes every template and every enemy that is queued.
void RehearseMissions(Session& session, Findings& findings);

}  // namespace ww
