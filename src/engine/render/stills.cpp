/*
 * Freezes what lies beneath a backdrop and blurs it. `NewStill` adds the targets, the caller draws
 * into the sharp one, and `TextureOf` then blurs that into the texture shown. `TextureOf` looks
 * the still up without a check, so it must exist by then.
 */
#include "engine/render/stills.h"

#include "engine/scene/services.h"

namespace ww {
namespace {

// Three vertices without a buffer: the corners (-1, -1), (3, -1) and (-1, 3) make one triangle
// that covers the whole target.
constexpr const char* kVertexShader = R"(
out vec2 uv;
void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

// The four weights add up to 1, so a pass keeps the brightness.
constexpr const char* kFragmentShader = R"(
uniform sampler2D source;
uniform vec2 stride;
in vec2 uv;
out vec4 result;
void main() {
  result = 0.32 * (texture(source, uv - 0.5 * stride) + texture(source, uv + 0.5 * stride)) +
           0.18 * (texture(source, uv - 1.5 * stride) + texture(source, uv + 1.5 * stride));
})";

}  // namespace

void Stills::DropReleased() {
  std::erase_if(stills, [](const Still& still) { return !still.name.IsAlive(); });
  if (scene.IsAlive()) return;
  // Few scenes blur, and the driver holds a megabyte for the program. Made again, it costs a few milliseconds.
  scene = SceneOwner().Life();
  // Stills that outlive the scene may yet be blurred again, so they keep the program.
  if (stills.empty()) program.reset();
}

const gl::Target* Stills::NewStill(const Backdrop& backdrop, int width, int height) {
  if (std::ranges::find(stills, backdrop.Still(), &Still::name) != stills.end()) return nullptr;
  // Each halving is a shift: 1920 by 1080 with 2 gives 480 by 270.
  const int halvings = std::clamp(backdrop.Blur().downsample, 0, 4);
  const auto target = [&] { return gl::Target(std::max(width >> halvings, 1), std::max(height >> halvings, 1)); };
  // The pointer leads into the vector, so it holds only until a still is added or dropped.
  return &stills.emplace_back(Still{backdrop.Still(), target(), target(), target()}).sharp;
}

GLuint Stills::TextureOf(const Backdrop& backdrop) {
  Still& still = *std::ranges::find(stills, backdrop.Still(), &Still::name);
  // A new still has no blur size, which differs from every size, so its first use blurs it.
  if (still.blurSize != backdrop.Blur().size) Blur(still, backdrop.Blur());
  return still.blurred.texture;
}

void Stills::Blur(Still& still, const BlurSettings& settings) {
  if (!program) program.emplace(kVertexShader, kFragmentShader);
  glUseProgram(*program);
  glBindVertexArray(noVertices);
  glDisable(GL_BLEND);
  for (int round = 0; round < std::max(settings.iterations, 1); ++round) {
    // Each round has another stride, so that it fills the gaps between the taps of the one before.
    const float stride = settings.size / 2 * (1 + 0.6f * static_cast<float>(round));
    // Later rounds build on the blurred result. The sharp picture is never overwritten, so another
    // size can start from it again.
    Pass(round == 0 ? still.sharp.texture : still.blurred.texture, still.halfway, {0, stride});
    Pass(still.halfway.texture, still.blurred, {stride, 0});
  }
  still.blurSize = settings.size;
}

void Stills::Pass(GLuint source, const gl::Target& target, Vec2 stride) {
  target.Bind();
  glBindTexture(GL_TEXTURE_2D, source);
  glUniform2f(glGetUniformLocation(*program, "stride"), stride.x / static_cast<float>(target.width),
              stride.y / static_cast<float>(target.height));
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace ww
