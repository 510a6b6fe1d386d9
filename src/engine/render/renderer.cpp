#include "engine/render/renderer.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/scene/services.h"
#include "engine/scene/world.h"

namespace ww {
namespace {

using Vertex = DrawList::Vertex;

constexpr GLuint kQuadIndices[] = {0, 1, 2, 0, 2, 3};
constexpr size_t kIndicesPerQuad = std::size(kQuadIndices);

// There is no depth test: z only makes GL cut away what is nearer than the near plane.
constexpr const char* kVertexShader = R"(
uniform float nearPlane;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec2 vertexModes;
out vec2 uv;
out vec4 color;
flat out vec2 modes;
void main() {
  gl_Position = vec4(position.xy, 0.5 * position.z - 1.5 * nearPlane, position.z);
  uv = vertexUv;
  color = vertexColor;
  modes = vertexModes;
})";

// One blend function serves every mode, so that none breaks a batch. Light that is added has no alpha; screened light
// hides what is behind it by its brightness. Software GL runs both sides of a branch, so there is none.
constexpr const char* kFragmentShader = R"(
uniform sampler2D sheet;
in vec2 uv;
in vec4 color;
flat in vec2 modes;
out vec4 result;
void main() {
  vec4 texel = texture(sheet, uv) * color;
  float brightness = dot(texel.rgb, vec3(0.3, 0.55, 0.15));
  result = vec4(mix(texel.rgb, vec3(brightness), modes.x), texel.a + brightness * modes.y);
})";

const void* BufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void DescribeAttribute(GLuint location, int count, GLenum type, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, /*normalized=*/GL_TRUE, sizeof(Vertex), BufferOffset(offset));
}

const Graphic* ShownGraphic(const Component& component) {
  const Graphic* graphic = component.AsGraphic();
  return graphic && graphic->visible && graphic->IsRunning() ? graphic : nullptr;
}

}  // namespace

Renderer::Renderer() : program(kVertexShader, kFragmentShader) {
  glUseProgram(program);
  glUniform1f(glGetUniformLocation(program, "nearPlane"), Camera::kNearPlane);
  glBindVertexArray(layout);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  DescribeAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
  DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
  DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  DescribeAttribute(3, 2, GL_UNSIGNED_BYTE, offsetof(Vertex, modes));
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
}

DrawStats Renderer::Draw(const World& world, GLuint framebuffer, float worldScale) {
  List(world);
  return Fill(framebuffer, worldScale);
}

DrawStats Renderer::DrawOnTime(const World& world, GLuint framebuffer) {
  const auto start = std::chrono::steady_clock::now();
  List(world);
  const float scale = MayShrinkWorld() ? pacer.Scale(list.WorldScreens(), list.InterfaceScreens()) : 1;
  const DrawStats drawn = Fill(framebuffer, scale);
  glFinish();
  pacer.Learn(drawn, std::chrono::steady_clock::now() - start);
  return drawn;
}

void Renderer::List(const World& world) {
  atlas.BeginFrame();
  stills.DropReleased();
  camera = Camera::Main();
  list.Begin(ScreenSize());
  if (camera) ListWorld(world, *camera);
  ListInterface();
  atlas.EndFrame();
  atlas.Foresee(world.foreseenArt);
}

bool Renderer::MayShrinkWorld() const {
  // A backdrop's still is drawn as the screen is up to it, which the world drawn apart is not.
  return std::ranges::none_of(list.Batches(), [&](const DrawList::Batch& batch) {
    return batch.backdrop && batch.firstQuad < list.FirstInterfaceQuad();
  });
}

DrawStats Renderer::Fill(GLuint framebuffer, float worldScale) {
  const auto width = static_cast<int>(ScreenSize().x);
  const auto height = static_cast<int>(ScreenSize().y);
  const Screen screen{framebuffer, width, height};
  isWorldShrunk = worldScale < 1;
  drawCalls = 0;
  const Color background = camera ? camera->background : kBlack;
  glClearColor(background.r, background.g, background.b, 1);
  if (isWorldShrunk) {
    const Screen small = SmallWorld(screen, worldScale);
    Bind(small);
    Upload(&small);
    glClear(GL_COLOR_BUFFER_BIT);
    DrawBatches(0, list.FirstInterfaceQuad(), small);
  } else {
    if (smallWorld && ++framesWhole > kWholeFramesBeforeFreeing) smallWorld.reset();
    Bind(screen);
    Upload(nullptr);
  }
  DrawScreen(static_cast<int>(list.Vertices().size() / 4), screen);
  const float share = worldScale * worldScale;
  return {.drawCalls = drawCalls,
          .quads = static_cast<int>(list.Vertices().size() / 4),
          .sheets = atlas.SheetCount(),
          .loading = atlas.LoadingTime(),
          .scale = worldScale,
          .screens = list.WorldScreens() * share + list.InterfaceScreens()};
}

Renderer::Screen Renderer::SmallWorld(const Screen& screen, float worldScale) {
  framesWhole = 0;
  if (!smallWorld || smallWorld->width != screen.width || smallWorld->height != screen.height) {
    smallWorld.emplace(screen.width, screen.height);
  }
  return {smallWorld->framebuffer,
          std::max(static_cast<int>(std::lround(static_cast<float>(screen.width) * worldScale)), 1),
          std::max(static_cast<int>(std::lround(static_cast<float>(screen.height) * worldScale)), 1)};
}

void Renderer::DrawScreen(int toQuad, const Screen& screen) {
  Bind(screen);
  if (!isWorldShrunk) {
    glClear(GL_COLOR_BUFFER_BIT);
    return DrawBatches(0, toQuad, screen);
  }
  glDisable(GL_BLEND);
  glBindTexture(GL_TEXTURE_2D, smallWorld->texture);
  DrawQuads(static_cast<int>(list.Vertices().size() / 4), 1);
  DrawBatches(list.FirstInterfaceQuad(), toQuad, screen);
}

void Renderer::DrawBatches(int fromQuad, int toQuad, const Screen& screen) {
  for (const DrawList::Batch& batch : list.Batches()) {
    const int first = std::max(batch.firstQuad, fromQuad);
    const int last = std::min(batch.firstQuad + batch.quadCount, toQuad);
    if (first >= last) continue;
    GLuint texture = batch.texture;
    if (batch.backdrop) {
      // Drawn again, smaller, as the screen is up to here, rather than copied from it: a copy that scales has the
      // driver compile a program of its own, and megabytes of its compiler stay in memory for the rest of the game.
      if (const gl::Target* still = stills.NewStill(*batch.backdrop, screen.width, screen.height)) {
        DrawScreen(batch.firstQuad, {still->framebuffer, still->width, still->height});
      }
      texture = stills.TextureOf(*batch.backdrop);
      Bind(screen);
    }
    if (batch.blended) {
      glEnable(GL_BLEND);
    } else {
      glDisable(GL_BLEND);
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    DrawQuads(first, last - first);
  }
}

void Renderer::DrawQuads(int first, int count) {
  ++drawCalls;
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * kIndicesPerQuad), GL_UNSIGNED_INT,
                 BufferOffset(first * sizeof kQuadIndices));
}

void Renderer::Gather(const Object& object, const Camera& camera) {
  if (!object.IsActive() || !camera.IsLayerShown(object.layer)) return;
  for (const auto& component : object.Components()) {
    const Graphic* graphic = ShownGraphic(*component);
    if (!graphic) continue;
    const float depth = object.Position().z;
    if (std::isnan(depth)) continue;
    entries.push_back(
        {graphic->sortingLayer, graphic->sortingOrder, -depth, static_cast<int>(entries.size()), graphic});
  }
  for (const auto& child : object.Children()) Gather(*child, camera);
}

void Renderer::ListWorld(const World& world, const Camera& camera) {
  entries.clear();
  for (const auto& root : world.Root().Children()) {
    if (root->IsActive() && !root->Get<Canvas>()) Gather(*root, camera);
  }
  std::ranges::sort(entries, {}, [](const Entry& entry) {
    return std::tuple(entry.layer, entry.order, entry.nearness, entry.treeIndex);
  });
  list.LookThrough(camera);
  for (const Entry& entry : entries) entry.graphic->Draw(list);
}

void Renderer::ListInterface() {
  interfaceItems.clear();
  CollectInterface(interfaceItems);
  for (const InterfaceItem& item : interfaceItems) {
    if (item.color.a <= 0) continue;
    list.EnterInterface(item.color, item.greyscale);
    for (const auto& component : item.object->Components()) {
      if (const Graphic* graphic = ShownGraphic(*component)) graphic->Draw(list);
    }
  }
}

void Renderer::Upload(const Screen* smallWorldOf) {
  // The buffer is kept between frames and only made anew when it has to grow, so that the driver does not make and
  // free storage for every frame. A world drawn small is followed by the quad that spreads it over the screen.
  const std::vector<Vertex>& vertices = list.Vertices();
  const size_t count = vertices.size() + (smallWorldOf ? 4 : 0);
  if (count > bufferedVertices) {
    bufferedVertices = 2 * count;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bufferedVertices * sizeof(Vertex)), nullptr, GL_DYNAMIC_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data());
  if (smallWorldOf) {
    const std::array<Vertex, 4> spread = SpreadOver(*smallWorldOf);
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(vertices.size() * sizeof(Vertex)), sizeof spread,
                    spread.data());
  }
  const size_t quads = count / 4;
  if (quads <= indexedQuads) return;

  indexedQuads = 2 * quads;
  std::vector<GLuint> indices;
  for (GLuint quad = 0; quad < indexedQuads; ++quad) {
    for (const GLuint corner : kQuadIndices) indices.push_back(4 * quad + corner);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
               GL_STATIC_DRAW);
}

std::array<Vertex, 4> Renderer::SpreadOver(const Screen& small) const {
  // The screen's first and last pixels sample the middles of the small world's first and last texels: beyond those,
  // filtering would reach the part of the target that this frame left out.
  const Vec2 screen = ScreenSize();
  const Vec2 texels{static_cast<float>(small.width), static_cast<float>(small.height)};
  const Vec2 target{static_cast<float>(smallWorld->width), static_cast<float>(smallWorld->height)};
  const Vec2 stretch{Fraction(texels.x - 1, screen.x - 1), Fraction(texels.y - 1, screen.y - 1)};
  std::array<Vertex, 4> quad;
  const Vec2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (size_t index = 0; index < quad.size(); ++index) {
    const Vec2 at = corners[index];
    const Vec2 texel = Vec2{0.5f, 0.5f} + (at * screen - Vec2{0.5f, 0.5f}) * stretch;
    quad[index] = {.position = {2 * at.x - 1, 2 * at.y - 1, 1},
                   .uv = {texel.x / target.x, texel.y / target.y},
                   .color = {255, 255, 255, 255}};
  }
  return quad;
}

void Renderer::Bind(const Screen& screen) const {
  glBindFramebuffer(GL_FRAMEBUFFER, screen.framebuffer);
  glViewport(0, 0, screen.width, screen.height);
  glUseProgram(program);
  glBindVertexArray(layout);
}

}  // namespace ww
