// A fight far busier than any in the game: 1,000 tweened bullets and 300 animated ten-bone rigs. A step should take
// under 0.5 ms and allocate nothing, and a picture should take under ten draw calls.

#include <benchmark/benchmark.h>

#include "allocations.h"
#include "engine/engine.h"
#include "engine/platform/screenshot.h"
#include "engine/scene/world.h"

namespace ww {
namespace {

constexpr int kBullets = 1000;
constexpr int kRigs = 300;
constexpr int kWarmUpSteps = 5 * kStepsPerSecond;

Vec2 RandomPlace() { return {RandomRange(-8, 8), RandomRange(-4, 4)}; }

/// Each flight is a new tween, as for a pooled bullet.
void Fire(Object& bullet) {
  bullet.SetPosition(RandomPlace());
  MoveBy(bullet, Direction(RandomRange(0, 360)), RandomRange(0.5f, 1.5f)).Play().Call([&bullet] { Fire(bullet); });
}

struct Crowd {
  Crowd() {
    Camera& camera = NewObject("Camera").Add<Camera>();
    camera.SetPosition({0, 0, -10});
    for (int count = 0; count < kBullets; ++count) Fire(NewObject("Bullet").Add<Sprite>("shots/bullet").object);
    for (int count = 0; count < kRigs; ++count) AddRig();
    for (int step = 0; step < kWarmUpSteps; ++step) world.Step();
  }

  void AddRig() {
    Skeleton& skeleton = NewObject("Chain").Add<Skeleton>("chain");
    skeleton.SetPosition(RandomPlace());
    skeleton.Play("sway", kLoop, {.progress = RandomValue()});
    skeleton.OnEvent(skeleton, "beat", [this] { ++beats; });
    tips.push_back(skeleton.FindBone("b9"));
  }

  Store store;
  World world{{.dataDir = WW_DATA_DIR, .bakedDir = WW_TEST_BAKED_DIR}, store};
  std::vector<Bone> tips;
  int beats = 0;
};

/// Poses are worked out only on demand, so the second case asks for every one.
void StepCrowd(benchmark::State& state, bool readsPoses) {
  Crowd crowd;
  const size_t allocationsBefore = AllocationCount();
  for (auto _ : state) {
    crowd.world.Step();
    if (!readsPoses) continue;
    for (const Bone& tip : crowd.tips) benchmark::DoNotOptimize(tip.WorldPosition());
  }
  const auto allocations = static_cast<double>(AllocationCount() - allocationsBefore);
  state.counters["allocations"] = allocations;
  if (!crowd.world.Misses().empty() || crowd.beats == 0) state.SkipWithError("the rigs did not play");
}
BENCHMARK_CAPTURE(StepCrowd, unseen, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StepCrowd, every_pose_read, true)->Unit(benchmark::kMicrosecond);

void DrawCrowd(benchmark::State& state) {
  Crowd crowd;
  DrawStats stats = DrawOffscreen(crowd.world);
  for (auto _ : state) {
    crowd.world.Step();
    stats = DrawOffscreen(crowd.world);
  }
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["quads"] = stats.quads;
}
BENCHMARK(DrawCrowd)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace ww
