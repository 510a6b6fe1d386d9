#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"

struct SDL_Window;

namespace ww {

struct WindowSettings {
  std::string title = {};
  Vec2 size{1280, 720};
  bool fullscreen = false;
  /// Needs no display and is never seen.
  bool offscreen = false;
};

/// A window whose GLES 3 context is current for as long as it lives. Only one exists at a time.
class Window {
 public:
  /// Throws `std::runtime_error`, naming the cause, when there is no display or no GLES 3.
  explicit Window(const WindowSettings& settings);

  /// A baked picture, by name.
  void SetIcon(const std::string& picture);
  void ToggleFullscreen();
  Vec2 PixelSize() const;
  /// In the units of mouse events, which are larger than pixels on a dense display.
  Vec2 PointSize() const;
  bool IsMinimised() const;
  void Present();

 private:
  struct VideoSystem {
    explicit VideoSystem(bool offscreen);
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem();
  };

  VideoSystem video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace ww
