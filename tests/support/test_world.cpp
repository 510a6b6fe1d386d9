/*
 * Turns seconds and player input into steps of the current world. Each input is posted and
 * followed by one step, so a press or a tap takes two steps and a click three.
 */
#include "support/test_world.h"

#include "app/build_info.h"

namespace ww {
namespace {

// Rounds to the nearest step, so a product just below a whole number does not lose one.
int StepsIn(float seconds) { return static_cast<int>(std::lround(seconds * kStepsPerSecond)); }

}  // namespace

void Driver::Step(int steps) {
  for (int step = 0; step < steps; ++step) World::Current().Step();
}

void Driver::Wait(float seconds) { Step(StepsIn(seconds)); }

bool Driver::WaitUntil(const std::function<bool()>& condition, float limitSeconds) {
  // The condition is tested before each step and once more after the last, so a limit of 0 still
  // tests it.
  for (int left = StepsIn(limitSeconds); left > 0 && !condition(); --left) Step();
  return condition();
}

void Driver::Send(InputEvent event) {
  GetInput().Post(std::move(event));
  Step();
}

void Driver::Press(Key key) {
  Hold(key);
  Release(key);
}

void Driver::Click(Vec2 pixel) {
  Send(MouseMoveEvent{pixel});
  Press(Key::kMouseLeft);
}

void Driver::Tap(Vec2 pixel, int finger) {
  Send(TouchEvent{finger, TouchPhase::kBegan, pixel});
  Send(TouchEvent{finger, TouchPhase::kEnded, pixel});
}

TestWorld::TestWorld(std::vector<SceneDefinition> scenes)
    : world({.dataDir = DefaultDataDir(), .bakedDir = DefaultBakedDir(), .scenes = std::move(scenes)}, store) {
  SetLogLevel(LogLevel::kWarning);
}

}  // namespace ww
