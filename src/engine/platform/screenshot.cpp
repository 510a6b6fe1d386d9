#include "engine/platform/screenshot.h"

#include <filesystem>

#include <SDL_image.h>

#include "engine/base/log.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/services.h"

namespace ww {
namespace {

/// Made at first use and kept, since starting GL takes far longer than a frame.
struct OffscreenGl {
  Window window{{.size = {16, 16}, .offscreen = true}};
  Renderer renderer;
  std::optional<gl::Target> target;
};

OffscreenGl& SharedOffscreen() {
  static OffscreenGl offscreen;
  return offscreen;
}

/// Draws a frame offscreen with `draw(renderer, framebuffer)`, which waits for GL.
template <class Draw>
DrawStats Offscreen(const Draw& draw) {
  OffscreenGl& offscreen = SharedOffscreen();
  // GL keeps an error until it is asked, so one left by other work is told apart from one that drawing makes.
  if (const GLenum error = glGetError()) {
    throw std::runtime_error(Format("a GL call before drawing failed: {:#x}", error));
  }
  std::optional<gl::Target>& target = offscreen.target;
  const auto width = static_cast<int>(ScreenSize().x);
  const auto height = static_cast<int>(ScreenSize().y);
  if (!target || target->width != width || target->height != height) target.emplace(width, height);
  const DrawStats stats = draw(offscreen.renderer, target->framebuffer);
  if (const GLenum error = glGetError()) throw std::runtime_error(Format("drawing failed with GL error {:#x}", error));
  return stats;
}

}  // namespace

DrawStats DrawOffscreen(const World& world) {
  return Offscreen([&](Renderer& renderer, GLuint framebuffer) {
    const DrawStats stats = renderer.Draw(world, framebuffer);
    glFinish();
    return stats;
  });
}

DrawStats DrawOffscreenOnTime(const World& world) {
  return Offscreen([&](Renderer& renderer, GLuint framebuffer) { return renderer.DrawOnTime(world, framebuffer); });
}

Bitmap CaptureFrame(const World& world, float worldScale) {
  Offscreen([&](Renderer& renderer, GLuint framebuffer) {
    const DrawStats stats = renderer.Draw(world, framebuffer, worldScale);
    glFinish();
    return stats;
  });
  Bitmap frame = Bitmap::Clear(static_cast<int>(ScreenSize().x), static_cast<int>(ScreenSize().y));
  glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, frame.bytes.data());
  for (int y = 0; y < frame.height / 2; ++y) {
    std::swap_ranges(frame.At(0, y), frame.At(0, y + 1), frame.At(0, frame.height - 1 - y));
  }
  return frame;
}

void Screenshot(const World& world, const std::string& path) { SavePng(CaptureFrame(world), path); }

void SavePng(const Bitmap& bitmap, const std::string& path) {
  std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
  // SDL only reads the pixels, but has no surface of constant ones.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.bytes.data()), bitmap.width, bitmap.height,
                                         32, bitmap.width * Bitmap::kChannels, SDL_PIXELFORMAT_RGBA32);
  const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!saved) throw std::runtime_error(Format("{}: cannot save the picture: {}", path, SDL_GetError()));
}

}  // namespace ww
