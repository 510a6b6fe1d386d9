#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game.h"
#include "driving/search.h"
#include "engine/audio/audio_device.h"
#include "options.h"
#include "tally.h"
#include "trace.h"

namespace ww {

enum class Result { kOk, kWon, kLost, kStuck, kFailed };

/// Play cannot go on. The message says what was being waited for.
class Stuck : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The real game on a throw-away save, stepped as fast as it will go, with the measurements of the run.
class Session {
 public:
  explicit Session(const Options& options);

  // Setting the stage. Once play begins, only input reaches the game.
  /// Quits, and begins again in an empty scene on an empty save.
  void StartAfresh();
  void LoadPreset(int number);
  /// Loads the gameplay scene as the map, or the survival menu, would.
  void EnterMission(int mission);
  void EnterSurvival();
  /// Quits if the game is running, and starts it from its first scene on the same save.
  void Launch();

  void Step(int steps = 1);
  /// Real seconds.
  void Wait(float seconds);
  /// Throws `Stuck` if that takes too long.
  void WaitUntil(std::string_view what, const std::function<bool()>& condition, float limitSeconds = 30);
  double Seconds() const { return steps / double{kStepsPerSecond}; }
  /// The plane's lowest health since this was last asked, 0 to 1.
  float TakeLowestHealth() { return std::exchange(recentLowestHealth, 1); }

  /// Saves NAME.png, if pictures were asked for.
  void Shoot(std::string_view name);
  /// The scene and what is going on in it, in one line.
  std::string Describe() const;
  /// Prints the closing line and gives the exit code.
  int Report(Result result) const;

  const Options& options;

 private:
  void Close();
  void Open();
  void Measure(float stepTime);
  std::uint64_t Digest() const;
  std::vector<std::string> AllMisses() const;

  std::optional<AudioDevice> audio;
  std::optional<Trace> trace;
  Store store;
  std::unique_ptr<Game> game;
  std::vector<std::string> earlierMisses;
  int launches = 0;
  int steps = 0;
  float lowestHealth = 1;
  float recentLowestHealth = 1;
  Tally stepMicroseconds;
  Tally drawMilliseconds;
  int mostDrawCalls = 0;
};

}  // namespace ww
