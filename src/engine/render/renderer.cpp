#include "engine/render/renderer.h"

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

DrawStats Renderer::Draw(const World& world, GLuint framebuffer) {
  atlas.BeginFrame();
  stills.DropReleased();
  const Camera* camera = Camera::Main();
  list.Begin(ScreenSize());
  if (camera) ListWorld(world, *camera);
  ListInterface();
  atlas.EndFrame();
  atlas.Foresee(world.foreseenArt);

  const auto width = static_cast<int>(ScreenSize().x);
  const auto height = static_cast<int>(ScreenSize().y);
  const auto bind = [&] { Bind(framebuffer, width, height); };
  bind();
  Upload();
  background = camera ? camera->background : kBlack;
  glClearColor(background.r, background.g, background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  DrawBatches(list.Batches(), bind);
  return {.drawCalls = static_cast<int>(list.Batches().size()),
          .quads = static_cast<int>(list.Vertices().size() / 4),
          .sheets = atlas.SheetCount(),
          .loading = atlas.LoadingTime()};
}

void Renderer::DrawBatches(std::span<const DrawList::Batch> batches, const std::function<void()>& bind) {
  for (size_t index = 0; index < batches.size(); ++index) {
    const DrawList::Batch& batch = batches[index];
    GLuint texture = batch.texture;
    if (batch.backdrop) {
      // Drawn again, smaller, rather than copied from the screen: a copy that scales has the driver compile a program
      // of its own, and a few megabytes of its compiler stay in memory for the rest of the game.
      const Vec2 screen = ScreenSize();
      if (const gl::Target* still =
              stills.NewStill(*batch.backdrop, static_cast<int>(screen.x), static_cast<int>(screen.y))) {
        const auto bindStill = [&] { Bind(still->framebuffer, still->width, still->height); };
        bindStill();
        glClearColor(background.r, background.g, background.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        DrawBatches(batches.first(index), bindStill);
      }
      texture = stills.TextureOf(*batch.backdrop);
      bind();
    }
    if (batch.blended) {
      glEnable(GL_BLEND);
    } else {
      glDisable(GL_BLEND);
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * kIndicesPerQuad), GL_UNSIGNED_INT,
                   BufferOffset(batch.firstQuad * sizeof kQuadIndices));
  }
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

void Renderer::Upload() {
  // The buffer is kept between frames and only made anew when it has to grow, so that the driver does not make and
  // free storage for every frame.
  const std::vector<Vertex>& vertices = list.Vertices();
  if (vertices.size() > bufferedVertices) {
    bufferedVertices = 2 * vertices.size();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bufferedVertices * sizeof(Vertex)), nullptr, GL_DYNAMIC_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data());
  const size_t quads = vertices.size() / 4;
  if (quads <= indexedQuads) return;

  indexedQuads = 2 * quads;
  std::vector<GLuint> indices;
  for (GLuint quad = 0; quad < indexedQuads; ++quad) {
    for (const GLuint corner : kQuadIndices) indices.push_back(4 * quad + corner);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
               GL_STATIC_DRAW);
}

void Renderer::Bind(GLuint framebuffer, int width, int height) const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, width, height);
  glUseProgram(program);
  glBindVertexArray(layout);
}

}  // namespace ww
