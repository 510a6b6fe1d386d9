/*
 * Runs the game without a clock of its own: time is the number of steps taken, whatever the
 * computer needs for them. Opening and closing replace the game while the store, the step count
 * and the measurements carry on, so one session can span several launches. Each step is timed and
 * passed to `Measure`, which also draws, traces and takes pictures when they are due. `Report`
 * boils it all down to one line of JSON and an exit code.
 */
#include "session.h"

#include <bit>
#include <chrono>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "core/globals.h"
#include "core/mission/game_shared_data.h"
#include "core/mission/mission_manager.h"
#include "driving/shortcuts.h"
#include "enemies/enemy.h"
#include "engine/assets/asset_library.h"
#include "engine/platform/screenshot.h"
#include "player/player_controller.h"

namespace ww {
namespace {

// In the order of `Result`, whose values are used as the index.
constexpr std::array<std::string_view, 5> kResultNames{"ok", "won", "lost", "stuck", "failed"};
constexpr size_t kEnemiesDescribed = 8;

template <class Unit, class Work>
float Timed(const Work& work) {
  // The steady clock is not moved when the system time is set.
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<float, Unit>(std::chrono::steady_clock::now() - start).count();
}

double Rounded(double value) { return std::round(value * 100) / 100; }

/// FNV-1a, a word at a time.
class Hash {
 public:
  void Add(std::uint32_t word) { value = (value ^ word) * 0x100000001b3; }
  void Add(const Object& object) {
    // An inactive object hides its whole subtree from the digest.
    if (!object.IsActive()) return;
    const Vec3 position = object.LocalPosition();
    // The bits are hashed and not a rounded number, so the smallest drift shows; even 0 and -0
    // differ.
    for (float number : {position.x, position.y, object.LocalRotation()}) Add(std::bit_cast<std::uint32_t>(number));
    for (const auto& child : object.Children()) Add(*child);
  }

  std::uint64_t value = 0xcbf29ce484222325;
};

}  // namespace

// The options are kept by reference and must outlive the session.
Session::Session(const Options& options) : options(options) {
  SetLogLevel(LogLevel::kWarning);
  if (options.sound) audio.emplace();
  if (!options.trace.empty()) trace.emplace(options.trace);
  Open();
}

void Session::Close() {
  // The misses are read from the game's world, so they must be collected before it is destroyed.
  earlierMisses = AllMisses();
  game.reset();
}

void Session::StartAfresh() {
  Close();
  // Emptied between the two games, so that the old one cannot write to the fresh save and the new
  // one cannot read the old.
  store.DeleteAll();
  Open();
}

void Session::Open() {
  // Each launch gets the next seed: 7, then 8, then 9. Launches differ, yet the whole run can be
  // repeated.
  const GameOptions settings{.dataDir = options.dataDir,
                             .bakedDir = options.bakedDir,
                             .seed = options.seed + launches++,
                             .screenSize = options.size};
  game = std::make_unique<Game>(settings, store);
}

void Session::LoadPreset(int number) {
  if (!Design().LoadGameState(std::to_string(number))) throw DataError(Format("there is no preset {}", number));
  // Set ahead of `ReadData`, so that the flag is in the store by the time the save is read.
  store.SetInt(keys::kIsAssistMode, options.noAssist ? 0 : 1);
  Save().ReadData();
  Save().UpdateXpRequired();
}

void Session::EnterMission(int mission) {
  ChooseMission(mission);
  game->world.EnterScene(kGameplayScene);
}

void Session::EnterSurvival() {
  globals.gameType = GameType::Survival;
  game->world.EnterScene(kGameplayScene);
}

void Session::Launch() {
  Close();
  Open();
  game->world.EnterScene(kSplashScene);
}

void Session::Step(int count) {
  for (int step = 0; step < count; ++step) {
    const float microseconds = Timed<std::micro>([this] { game->world.Step(); });
    // Counted before measuring, so that drawings and pictures fall due by the step just made.
    ++steps;
    Measure(microseconds);
  }
}

void Session::Measure(float stepTime) {
  stepMicroseconds.Add(stepTime);
  if (GameManager::instance) {
    recentLowestHealth = std::min(recentLowestHealth, Clamp01(Fraction(Plane().stats.health, Plane().stats.maxHealth)));
    // Folded in at every step, so the lowest of the whole run survives when `TakeLowestHealth`
    // resets the recent one.
    lowestHealth = std::min(lowestHealth, recentLowestHealth);
  }
  DrawStats drawn;
  float drawTime = 0;
  if (options.draw && steps % options.stepsPerDrawing == 0) {
    drawTime = Timed<std::milli>([&] { drawn = DrawOffscreenOnTime(game->world); });
    drawMilliseconds.Add(drawTime);
    mostDrawCalls = std::max(mostDrawCalls, drawn.drawCalls);
  }
  // A step without a drawing is traced with a draw time of 0 and empty statistics.
  if (trace) trace->Add(stepTime, drawTime, drawn);
  const int stepsBetweenShots = static_cast<int>(options.every * kStepsPerSecond);
  // An interval shorter than one step is cut to 0, which means no pictures and keeps the remainder
  // from dividing by zero. The name is padded, 12.5 s giving `0012.5`, so that files sort by time.
  if (stepsBetweenShots > 0 && steps % stepsBetweenShots == 0) Shoot(Format("{:06.1f}", Seconds()));
}

// Rounded to the nearest step; less than half a step waits for nothing.
void Session::Wait(float seconds) { Step(static_cast<int>(std::lround(seconds * kStepsPerSecond))); }

void Session::WaitUntil(std::string_view what, const std::function<bool()>& condition, float limitSeconds) {
  // The condition is tested before the first step, so one that already holds takes no time.
  for (const double limit = Seconds() + limitSeconds; !condition(); Step()) {
    if (Seconds() > limit) throw Stuck(Format("waiting for {}", what));
  }
}

void Session::Shoot(std::string_view name) {
  if (!options.shots.empty()) Screenshot(game->world, Format("{}/{}.png", options.shots, name));
}

std::string Session::Describe() const {
  const std::string scene = ActiveScene() < 0 ? "no scene" : game->world.Settings().scenes[ActiveScene()].name;
  std::string text = Format("{} at {:.0f} s, time scale {}", scene, Seconds(), TimeScale());
  // Without a game manager there is no plane or mission to describe.
  if (!GameManager::instance) return text;

  const auto describe = [&](const Component& actor, const Attributes& stats) {
    text += Format("; {} at ({:.1f}, {:.1f}) with {:.0f}/{:.0f}", actor.object.name, actor.Position().x,
                   actor.Position().y, stats.health, stats.maxHealth);
  };
  const auto& enemies = Pools().enemyList;
  text += Format(", {}: {} of {} points, {} enemies", CurrentMissionKey(), Mission().totalPoints,
                 Mission().totalPointsRequired, enemies.size());
  describe(Plane(), Plane().stats);
  // Empty places in the list count towards the limit too.
  for (const Enemy* enemy : std::span(enemies).first(std::min(enemies.size(), kEnemiesDescribed))) {
    if (enemy) describe(*enemy, enemy->stats);
  }
  return text;
}

std::uint64_t Session::Digest() const {
  Hash hash;
  hash.Add(game->world.Root());
  for (int number :
       {steps, Save().coins, Save().totalXP, Save().totalKills, Random(game->world.rules).Int(0, 1 << 30)}) {
    hash.Add(static_cast<std::uint32_t>(number));
  }
  return hash.value;
}

std::vector<std::string> Session::AllMisses() const {
  std::vector<std::string> misses = earlierMisses;
  for (const std::string& miss : game->world.Misses()) {
    // Keeps the order of first appearance, and names a miss once however many launches ran into
    // it.
    if (std::ranges::find(misses, miss) == misses.end()) misses.push_back(miss);
  }
  return misses;
}

int Session::Report(Result result) const {
  const std::vector<std::string> misses = AllMisses();
  nlohmann::ordered_json report{{"result", kResultNames[static_cast<size_t>(result)]}, {"misses", misses}};
  // Before the first step there are no timings, and the mean would divide by zero.
  if (steps > 0) {
    report["seconds"] = Rounded(Seconds());
    report["lowest_health"] = Rounded(lowestHealth);
    report["step_us_mean"] = Rounded(stepMicroseconds.Mean());
    report["step_us_p99"] = Rounded(stepMicroseconds.Percentile99());
    report["digest"] = Format("{:016x}", Digest());
    report["rigs_read_in_play"] = AssetLibrary::Current().ReadInPlay();
  }
  if (!drawMilliseconds.IsEmpty()) {
    report["draw_ms_mean"] = Rounded(drawMilliseconds.Mean());
    report["draw_ms_p99"] = Rounded(drawMilliseconds.Percentile99());
    report["draw_calls_max"] = mostDrawCalls;
  }
  fmt::print("{}\n", report.dump());
  // A miss fails the run even if it was won.
  return (result == Result::kOk || result == Result::kWon) && misses.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace ww
