#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_stats.h"
#include "engine/render/gl_objects.h"
#include "engine/render/stills.h"
#include "engine/ui/canvas.h"

namespace ww {

class World;

/// Draws a world through its main camera, then its interface. Needs a current GLES 3 context for all its life.
class Renderer {
 public:
  Renderer();

  /// Fills `framebuffer`, which has the world's screen size.
  DrawStats Draw(const World& world, GLuint framebuffer);

 private:
  struct Entry {
    SortingLayer layer;
    int order;
    float nearness;
    int treeIndex;
    const Graphic* graphic;
  };

  void Gather(const Object& object, const Camera& camera);
  void ListWorld(const World& world, const Camera& camera);
  void ListInterface();
  void Upload();
  /// Into what `bind` sends drawing to.
  void DrawBatches(std::span<const DrawList::Batch> batches, const std::function<void()>& bind);
  void Bind(GLuint framebuffer, int width, int height) const;

  gl::Program program;
  gl::VertexArray layout;
  gl::Buffer vertexBuffer;
  gl::Buffer indexBuffer;
  size_t bufferedVertices = 0;
  size_t indexedQuads = 0;
  Atlas atlas;
  Stills stills;
  DrawList list{atlas};
  std::vector<Entry> entries;
  std::vector<InterfaceItem> interfaceItems;
  Color background;
};

}  // namespace ww
