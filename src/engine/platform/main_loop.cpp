/*
 * Keeps the game going on the calling thread: each turn sleeps until the step clock's due time,
 * then handles events, steps the world, draws it and swaps the window. Signal handlers only set a
 * flag, which the loop reads between turns along with the window's closing and the world's own
 * wish to quit, so it ends by returning normally.
 */
#include "engine/platform/main_loop.h"

#include <csignal>
#include <thread>

#include "engine/audio/audio_device.h"
#include "engine/base/log.h"
#include "engine/platform/event_translator.h"
#include "engine/platform/step_clock.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/storage/store.h"

namespace ww {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kStepsBetweenSaveRetries = 5 * kStepsPerSecond;
constexpr GLuint kWindowFramebuffer = 0;

volatile std::sig_atomic_t signalled = 0;

class MainLoop {
 public:
  MainLoop(Window& window, World& world) : window(window), world(world) {}

  void Run() {
    Advance(1);
    // After the first picture, since a sound server may be slow to answer.
    const AudioDevice audio;
    // Started only now, so that the time taken by the first picture and the audio device is not
    // owed as steps.
    StepClock clock(Clock::now());
    while (!closed && !signalled && !world.WantsToQuit()) {
      std::this_thread::sleep_until(clock.Due());
      // The clock moves on even while the window is minimised and `Advance` drops the steps, so
      // restoring it brings no burst of catching up.
      Advance(clock.TakeSteps(Clock::now()));
    }
  }

 private:
  void Advance(int steps) {
    translator.SetWindowSize(window.PointSize(), window.PixelSize());
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    if (window.PixelSize() != ScreenSize()) world.Resize(window.PixelSize());
    // Nobody can play what they cannot see.
    if (window.IsMinimised()) return;

    for (int step = 0; step < steps && !world.WantsToQuit(); ++step) {
      world.Step();
      if (world.store.LastCommitFailed() && FrameCount() % kStepsBetweenSaveRetries == 0) world.store.Commit();
    }
    SDL_ShowCursor(world.input->cursorVisible ? SDL_ENABLE : SDL_DISABLE);
    renderer.DrawOnTime(world, kWindowFramebuffer);
    window.Present();
  }

  void Handle(const SDL_Event& event) {
    translator.Translate(event);
    if (event.type == SDL_QUIT) {
      closed = true;
    } else if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_F11 && !event.key.repeat) {
      window.ToggleFullscreen();
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
      world.store.Commit();
    }
  }

  Window& window;
  World& world;
  Renderer renderer;
  // Bound through `world`, which therefore has to be declared above it.
  EventTranslator translator{*world.input};
  bool closed = false;
};

}  // namespace

void RunMainLoop(Window& window, World& world) {
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) std::signal(number, [](int) { signalled = 1; });
  // The loop and its renderer are destroyed within this statement, while the caller's window and
  // GL context still live.
  MainLoop(window, world).Run();
}

std::string UserDataFolder(const std::string& program) {
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath(nullptr, program.c_str()), SDL_free);
  if (!folder) LogWarning("There is no folder for the user's files: {}", SDL_GetError());
  // The path is copied into the returned string before `folder` frees it.
  return folder ? folder.get() : "";
}

}  // namespace ww
