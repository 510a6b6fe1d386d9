/*
 * Writes one CSV row per step with its timings, drawing counts and memory, and tells the age of
 * the current scene by holding on to its lifeline.
 */
#include "trace.h"

#include <unistd.h>

#include "core/data/game_data.h"
#include "core/globals.h"
#include "engine/scene/world.h"

namespace ww {
namespace {

long ResidentKiB() {
  long mappedPages = 0;
  long residentPages = 0;
  std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
  // Pages to KiB: 1000 pages of 4096 bytes make 4000.
  return residentPages * sysconf(_SC_PAGESIZE) / 1024;
}

}  // namespace

Trace::Trace(const std::string& path) : file(path) {
  if (!file) throw std::runtime_error(path + ": cannot be written");
  file << "scene,mission,age,step_ms,draw_ms,loading_ms,draw_calls,sheets,resident_kib,world_scale,screens\n";
}

void Trace::Add(float stepMicroseconds, float drawMilliseconds, const DrawStats& drawn) {
  if (ActiveScene() < 0) return;
  // Must come before the next line: the lifeline kept from the last row shows whether that scene
  // is still there.
  age = scene.IsAlive() ? age + 1 : 0;
  scene = SceneOwner().Life();
  file << Format("{},{},{},{:.4f},{:.2f},{:.2f},{},{},{},{:.4g},{:.3g}\n",
                 World::Current().Settings().scenes[ActiveScene()].name, Save().currentMission, age,
                 stepMicroseconds / 1000, drawMilliseconds,
                 std::chrono::duration<float, std::milli>(drawn.loading).count(), drawn.drawCalls, drawn.sheets,
                 ResidentKiB(), drawn.scale, drawn.screens);
}

}  // namespace ww
