// The whole swarm of mission 30: 301 bots, shot down at five a second so that every formation gets its turn. A step of
// the whole game should take under 1 ms at the 99th percentile.

#include <chrono>

#include <benchmark/benchmark.h>

#include "app/game.h"
#include "bosses/bots/bot_controller.h"
#include "bosses/bots/portal.h"
#include "core/data/game_data.h"
#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "core/mission/game_shared_data.h"
#include "core/mission/physics_manager.h"
#include "mission_ui/menus/utility_menu.h"

namespace ww {
namespace {

// EnterSwarm writes this to the save as the current mission, in an arena game.
constexpr int kSwarmMission = 30;
constexpr int kStepsPerKill = kStepsPerSecond / 5;

// Call this after the Game is built, because its constructor resets the globals set here. The
// mission is chosen before the scene is entered, and the swarm is created only once gameplay has
// started.
BotController& EnterSwarm(World& world) {
  globals.gameType = GameType::Arena;
  Save().currentMission = kSwarmMission;
  world.EnterScene(kGameplayScene);
  world.Step();
  globals.DONTDIE = true;
  Director().utilityMenu->SetActive(false);
  Director().StartGameplay();
  SetTimeScale(1);
  BotController& swarm = BotController::Create();
  world.Step();
  return swarm;
}

// The fight is set up once, outside the loop, and ends when the portal becomes the boss. A second
// iteration would find it over and add no samples, hence the single one asked for below.
void SwarmFight(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  SetLogLevel(LogLevel::kWarning);
  Store store;
  Game game({}, store);
  const BotController& swarm = EnterSwarm(game.world);

  std::vector<double> microseconds;
  for (auto fight : state) {
    for (int step = 1; !swarm.portal->isBoss; ++step) {
      const Clock::time_point start = Clock::now();
      if (step % kStepsPerKill == 0 && !Pools().enemyList.empty()) {
        Enemy& oldest = *Pools().enemyList.front();
        // One point above the health that is left. The kill happens after the clock starts, so its
        // cost counts towards the step.
        Hits().Damage(oldest, oldest.stats.health + 1);
      }
      game.world.Step();
      microseconds.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
  }
  std::ranges::sort(microseconds);
  state.counters["bots"] = swarm.totalBots;
  state.counters["steps"] = static_cast<double>(microseconds.size());
  // With 1,000 sorted samples this reads index 500, and the next line index 990.
  state.counters["median_us"] = microseconds[microseconds.size() / 2];
  state.counters["p99_us"] = microseconds[microseconds.size() * 99 / 100];
}
BENCHMARK(SwarmFight)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ww
