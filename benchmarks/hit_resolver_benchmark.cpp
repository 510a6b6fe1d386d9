// The hit resolver with 200 of the player's shots among 300 enemy planes. A step should take under 0.3 ms.

#include <benchmark/benchmark.h>

#include "app/game.h"
#include "core/mission/game_shared_data.h"
#include "core/mission/physics_manager.h"
#include "enemies/enemy.h"
#include "player/bullet.h"

namespace ww {
namespace {

constexpr int kShots = 200;
constexpr int kEnemies = 300;

Vec2 RandomPlace() { return {RandomRange(-40, 40), RandomRange(-3, 12)}; }

// A shot that misses is the dearest: it is tested against every enemy.
Vec2 PlaceBetweenEnemies() {
  for (;;) {
    const Vec2 place = RandomPlace();
    if (std::ranges::none_of(Pools().enemyList, [&](Enemy* enemy) { return enemy->CheckCollision(place); }))
      return place;
  }
}

void HitResolver(benchmark::State& state) {
  SetLogLevel(LogLevel::kWarning);
  Store store;
  Game game({}, store);
  game.world.EnterScene(kGameplayScene);
  for (int count = 0; count < kEnemies; ++count)
    Director().SpawnEnemy(Format("DRANVIK{}", count % 5 + 1), RandomPlace());
  for (int count = 0; count < kShots; ++count) Pools().TakePlayerBullet()->SetPosition(PlaceBetweenEnemies());

  for (auto step : state) Hits().Update();
  state.counters["shots"] = static_cast<double>(Pools().playerBulletInUse.size());
  state.counters["enemies"] = static_cast<double>(Pools().enemyList.size());
}
BENCHMARK(HitResolver)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ww
