#pragma once

#include <optional>
#include <vector>

#include "engine/render/backdrop.h"
#include "engine/render/gl_objects.h"

namespace ww {

/// The frozen and blurred frames of the backdrops.
class Stills {
 public:
  /// Also gives up the blurring program at a change of scene, if no still is left.
  void DropReleased();
  /// For a backdrop that has no still yet, the target to draw all that lies beneath it into, in place of a screen of
  /// that size; null if it has one.
  const gl::Target* NewStill(const Backdrop& backdrop, int width, int height);
  /// The backdrop's blurred still, once drawn. Disturbs the GL state.
  GLuint TextureOf(const Backdrop& backdrop);

 private:
  struct Still {
    Lifeline name;
    gl::Target sharp;
    gl::Target halfway;
    gl::Target blurred;
    std::optional<float> blurSize;
  };

  void Blur(Still& still, const BlurSettings& settings);
  /// `stride` is the distance between taps, in pixels of the target.
  void Pass(GLuint source, const gl::Target& target, Vec2 stride);

  std::vector<Still> stills;
  /// Compiled when first needed in a scene, so as not to delay the first picture.
  std::optional<gl::Program> program;
  Lifeline scene;
  gl::VertexArray noVertices;
};

}  // namespace ww
