#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/game.h"
#include "core/enums.h"
#include "support/test_world.h"

namespace ww {

class Enemy;

struct TestSetup {
  /// Enters this mission as the map would (100 is survival), with its preset as the save. Without one the game waits
  /// in an empty scene.
  std::optional<int> mission = {};
  GamePlayMode difficulty = GamePlayMode::Medium;
  /// Off: stays on the difficulty screen.
  bool start = true;
  /// No enemies from the queue, no fillers and no power-ups: only the objectives and what the test spawns.
  bool quiet = false;
  /// The preset to load in place of the mission's own; 0 is a fresh save.
  std::optional<int> preset = {};
  std::optional<int> hearts = {};
  /// Written to the store after the preset.
  std::vector<std::pair<std::string_view, int>> stored = {};
  std::uint64_t seed = 1;
  Vec2 screenSize{1280, 720};
  bool debug = false;
};

/// The real game without a window, on a save in memory.
///
///     TestGame game({.mission = 1, .quiet = true});
///     Enemy& enemy = game.Spawn("DRANVIK1", {5, 3});
///     game.Wait(2);
class TestGame : public Driver {
 public:
  static constexpr int kSurvival = 100;

  explicit TestGame(const TestSetup& setup = {});

  /// Loads a scene at once and runs its first-frame calls.
  void EnterScene(SceneIndex scene);
  /// Loads a mission with the save as it is, up to its difficulty screen.
  void EnterMission(int mission);
  /// Leaves the difficulty screen.
  void StartMission(GamePlayMode difficulty = GamePlayMode::Medium);
  /// Quits and launches again on the same store, into an empty scene.
  void Relaunch();

  /// Initialised, and then moved to `position`.
  Enemy& Spawn(std::string_view name, Vec2 position);
  /// Damages it through the hit resolver until it is dead.
  void Kill(Enemy& enemy);
  /// Meets the objective; the fly-out has yet to run.
  void WinMission();
  /// Destroys the plane; the crash has yet to run.
  void LoseMission();
  /// Puts the plane there and holds it there for the rest of the scene.
  void PinPlane(Vec2 position);

  int Hearts() const;
  const std::vector<std::string>& Misses() const { return World::Current().Misses(); }

  /// The first component of that class in the scene, active or not; null if there is none.
  template <class T>
  T* Find() const {
    return World::Current().Root().GetInChildren<T>();
  }
  /// Whether a running label contains that text.
  bool Shows(std::string_view text) const;

  Store store;

 private:
  GameOptions options;
  bool quiet;
  TweenId pin;
  std::unique_ptr<Game> game;
};

}  // namespace ww
