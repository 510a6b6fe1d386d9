/*
 * Brings up SDL's video system, opens a window on it and makes a GLES 3 context, in that order, as
 * each needs the one before. A failure at any of these stages throws with SDL's own error text,
 * and what was already made is torn down in reverse. Offscreen windows take the same path with
 * another video driver, but skip the settings that concern a display.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include "engine/assets/picture.h"
#include "engine/assets/picture_data.h"
#include "engine/base/log.h"

namespace ww {
namespace {

constexpr int kLeastWidth = 640;
constexpr int kLeastHeight = 360;

// Call it straight after the SDL call that failed, since a later one may replace the error text.
[[noreturn]] void Fail(std::string_view cause) { throw std::runtime_error(Format("{} ({})", cause, SDL_GetError())); }

/// Left to itself, SDL would fall back on a driver that shows nothing, and the game would run unseen.
std::string DriversThatShow() {
  std::string drivers;
  for (int index = 0; index < SDL_GetNumVideoDrivers(); ++index) {
    const std::string driver = SDL_GetVideoDriver(index);
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev") continue;
    // Wayland cannot work without this folder, and would add its own complaint to ours.
    if (driver == "wayland" && !SDL_getenv("XDG_RUNTIME_DIR")) continue;
    // SDL tries a comma-separated list in order: x11, wayland and dummy become "x11,wayland", or
    // just "x11" without the runtime folder.
    drivers += (drivers.empty() ? "" : ",") + driver;
  }
  return drivers;
}

SDL_Window* OpenWindow(const WindowSettings& settings) {
  // SDL chooses the window's pixel format by these attributes, so they have to be set before the
  // window is created.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        static_cast<int>(settings.size.x), static_cast<int>(settings.size.y), flags);
  if (!window) Fail("cannot open a window with OpenGL ES 3");
  return window;
}

// Either side is at least 1, so 1280 by 0 comes back as 1280 by 1 and callers can divide by it.
Vec2 Measure(SDL_Window* window, void (*ask)(SDL_Window*, int*, int*)) {
  int width = 0;
  int height = 0;
  ask(window, &width, &height);
  return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

}  // namespace

// Both hints come before the initialisation, which is when SDL picks its driver.
Window::VideoSystem::VideoSystem(bool offscreen) {
  // The main loop handles signals itself, and a tool should simply die of them.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A default yields to the user's SDL_VIDEODRIVER.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : DriversThatShow().c_str(),
                          offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
}

// This shuts down all of SDL, not just video, so `video` is declared first in `Window` and
// destroyed last, after the context and the window.
Window::VideoSystem::~VideoSystem() { SDL_Quit(); }

Window::Window(const WindowSettings& settings)
    : video(settings.offscreen),
      window(OpenWindow(settings), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
  if (!context) Fail("the graphics driver does not offer OpenGL ES 3");
  if (settings.offscreen) return;
  SDL_SetWindowMinimumSize(window.get(), kLeastWidth, kLeastHeight);
  // Makes `Present` wait for the display's refresh where the driver agrees.
  SDL_GL_SetSwapInterval(1);
}

void Window::SetIcon(const std::string& picture) {
  const PictureData* data = Picture(picture).Data();
  if (!data) return;
  Bitmap bitmap = data->ReadPixels();
  // Window systems expect straight alpha.
  for (size_t index = 0; index < bitmap.bytes.size(); index += Bitmap::kChannels) {
    const std::span pixel(&bitmap.bytes[index], Bitmap::kChannels);
    // Undoes premultiplied alpha: 64 at alpha 128 becomes 64 * 255 / 128 = 127. A clear pixel
    // divides by 1 instead of 0. The result fits a byte as long as no channel exceeds its alpha.
    for (std::uint8_t& channel : pixel.first(3))
      channel = static_cast<std::uint8_t>(channel * 255 / std::max<int>(pixel[3], 1));
  }
  // The surface borrows the bitmap's memory, starting inside the rim. Its pitch is the full row
  // with the rim, so each row skips the rim without a copy.
  SDL_Surface* icon =
      SDL_CreateRGBSurfaceWithFormatFrom(bitmap.At(baked::kRim, baked::kRim), data->image.width, data->image.height, 32,
                                         bitmap.width * Bitmap::kChannels, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window.get(), icon);
  SDL_FreeSurface(icon);
}

void Window::ToggleFullscreen() {
  // The desktop fullscreen flag contains this bit, so the test holds for either kind of
  // fullscreen.
  const bool fullscreen = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN;
  SDL_SetWindowFullscreen(window.get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

Vec2 Window::PixelSize() const { return Measure(window.get(), SDL_GL_GetDrawableSize); }

Vec2 Window::PointSize() const { return Measure(window.get(), SDL_GetWindowSize); }

bool Window::IsMinimised() const { return SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED; }

void Window::Present() { SDL_GL_SwapWindow(window.get()); }

}  // namespace ww
