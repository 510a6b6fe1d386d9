#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ww {

/// What one run of the `playtest` program did.
struct Outcome {
  bool succeeded = false;
  /// Both streams.
  std::string output;
  // From the closing line.
  std::string result;
  std::string digest;
  /// Rigs that the scenes read in mid-play without having named them as they loaded.
  std::vector<std::string> rigsReadInPlay;
};

/// `arguments` are read by the shell.
Outcome Playtest(const std::string& arguments);

/// A new folder that is removed with this object.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder() { std::filesystem::remove_all(path); }

  void CopyGameData() const;

  std::filesystem::path path;
};

/// As one word for the shell.
std::string Quoted(const std::filesystem::path& path);

}  // namespace ww
