#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_stats.h"
#include "engine/render/frame_pacer.h"
#include "engine/render/gl_objects.h"
#include "engine/render/stills.h"
#include "engine/ui/canvas.h"

namespace ww {

class World;

/// Draws a world through its main camera, then its interface. Needs a current GLES 3 context for all its life.
class Renderer {
 public:
  Renderer();

  /// Fills `framebuffer`, which has the world's screen size. The world may be drawn at a share of that size and scaled
  /// up to it; the interface is drawn whole.
  DrawStats Draw(const World& world, GLuint framebuffer, float worldScale = 1);
  /// Draws as a window's frames are: with the world as large as keeps the frame on time (see `FramePacer`), waiting
  /// for GL to finish it.
  DrawStats DrawOnTime(const World& world, GLuint framebuffer);

 private:
  struct Screen {
    GLuint framebuffer;
    int width;
    int height;
  };

  struct Entry {
    SortingLayer layer;
    int order;
    float nearness;
    int treeIndex;
    const Graphic* graphic;
  };

  /// A small world is kept this long after the last frame that needed it.
  static constexpr int kWholeFramesBeforeFreeing = 600;

  void List(const World& world);
  void Gather(const Object& object, const Camera& camera);
  void ListWorld(const World& world, const Camera& camera);
  void ListInterface();
  bool MayShrinkWorld() const;
  DrawStats Fill(GLuint framebuffer, float worldScale);
  /// Where a world drawn at that scale goes.
  Screen SmallWorld(const Screen& screen, float worldScale);
  /// The quad that spreads the small world over the screen.
  std::array<DrawList::Vertex, 4> SpreadOver(const Screen& small) const;
  /// With the quad that spreads the small world after the list's own.
  void Upload(const Screen* smallWorldOf);
  /// What the screen holds once the quads before `toQuad` are drawn, into `screen`.
  void DrawScreen(int toQuad, const Screen& screen);
  /// The list's quads in that range, to the screen given.
  void DrawBatches(int fromQuad, int toQuad, const Screen& screen);
  void DrawQuads(int first, int count);
  void Bind(const Screen& screen) const;

  gl::Program program;
  gl::VertexArray layout;
  gl::Buffer vertexBuffer;
  gl::Buffer indexBuffer;
  size_t bufferedVertices = 0;
  size_t indexedQuads = 0;
  Atlas atlas;
  Stills stills;
  DrawList list{atlas};
  const Camera* camera = nullptr;
  FramePacer pacer;
  std::optional<gl::Target> smallWorld;
  int framesWhole = 0;
  /// In this frame, whose world is then spread over the screen from `smallWorld`.
  bool isWorldShrunk = false;
  int drawCalls = 0;
  std::vector<Entry> entries;
  std::vector<InterfaceItem> interfaceItems;
};

}  // namespace ww
