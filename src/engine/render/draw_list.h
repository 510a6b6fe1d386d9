#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/assets/baked_format.h"
#include "engine/assets/picture.h"
#include "engine/render/graphic.h"

namespace ww {

class Atlas;
class Backdrop;
class Camera;
struct AtlasRegion;
struct GlyphKey;

struct Paint {
  Color color = {};
  Blend blend = Blend::kNormal;
  float greyscale = 0;
};

/// The way a partly filled picture grows. "Around" is clockwise from the top.
enum class FillDirection : std::uint8_t { kRight, kLeft, kUp, kDown, kAround };

/// A cross-section of a strip. The picture's top runs along `upper`.
struct StripRib {
  Vec3 upper;
  Vec3 lower;
  Color upperColor = {};
  Color lowerColor = {};
  /// Across the picture, 0 to 1.
  float along = 0.5f;
};

Rect BoundsOf(std::span<const StripRib> ribs);

/// Collects one frame's geometry from the graphics, which arrive already sorted. Drawing no picture does nothing.
class DrawList {
 public:
  struct Vertex {
    /// In clip space: x, y and w.
    Vec3 position;
    Vec2 uv;
    /// Premultiplied. An alpha of 0 adds light.
    std::array<std::uint8_t, 4> color;
    /// The shares of greyscale and of screen blending; the rest is padding.
    std::array<std::uint8_t, 4> modes;
  };

  /// A run of quads that share a texture, one of the atlas or the still of a backdrop, and are all blended or none.
  struct Batch {
    unsigned texture = 0;
    bool blended = true;
    const Backdrop* backdrop = nullptr;
    int firstQuad = 0;
    int quadCount = 0;
  };

  explicit DrawList(Atlas& atlas) : atlas(atlas) {}

  /// The graphic's colour, tint, blend and greyscale, under those of the canvas groups above it.
  Paint PaintOf(const Graphic& graphic) const;

  /// The whole picture at its own size, with its pivot on the placement's origin.
  void Add(Picture picture, const Placement& placement, const Paint& paint);
  /// Stretched over `area`, which is in the placement's coordinates; a picture with a border is nine-sliced.
  void AddStretched(Picture picture, const Rect& area, const Placement& placement, const Paint& paint);
  /// Likewise, but only `amount` (clamped to 0 to 1) of it.
  void AddFilled(Picture picture, const Rect& area, FillDirection direction, float amount, const Placement& placement,
                 const Paint& paint);
  /// Repeated along x to cover `area`, shifted left by `scroll` widths.
  void AddTiled(Picture picture, const Rect& area, float scroll, const Placement& placement, const Paint& paint);
  void AddStrip(Picture picture, std::span<const StripRib> ribs, const Paint& paint, const Placement& placement = {});
  /// The placement's unit is one pixel of the glyph, and its origin the pen on the baseline.
  void AddGlyph(const GlyphKey& key, const Placement& placement, const Paint& paint);
  void AddBackdrop(const Backdrop& backdrop);

  /// How many screen pixels one unit covers along each axis of the placement.
  Vec2 PixelsPerUnit(const Placement& placement) const;
  bool IsInInterface() const { return inInterface; }
  Color GroupColor() const { return groupColor; }

  // For the renderer.
  void Begin(Vec2 screenSize);
  void LookThrough(const Camera& camera);
  /// From here on coordinates are pixels, and paints lie under this colour and greyscale.
  void EnterInterface(Color color, float greyscale);
  /// Four to a quad, in order round it.
  const std::vector<Vertex>& Vertices() const { return vertices; }
  /// The interface's quads follow the world's.
  int FirstInterfaceQuad() const;
  /// How many screens the world's quads would fill, and the interface's, near enough.
  float WorldScreens() const { return worldScreens; }
  float InterfaceScreens() const { return interfaceScreens; }
  const std::vector<Batch>& Batches() const { return batches; }

 private:
  using Corners = std::array<Vec3, 4>;
  using Quad = std::array<Vertex, 4>;

  Vec3 Project(Vec3 point) const;
  Corners Project(const Rect& area, const Placement& placement) const;
  /// Null when none of it would be seen, so that it need not be loaded.
  const AtlasRegion* Prepare(Picture picture, const Rect& area, Vec2 drawnSize, const Placement& placement,
                             const Paint& paint);
  void AddClipped(Picture picture, const Rect& area, const Rect& shown, const Placement& placement, const Paint& paint);
  void AddSector(Picture picture, const Rect& area, float turns, const Placement& placement, const Paint& paint);
  /// `part` is in shares of the picture. A picture with boxes of ink may be drawn as those boxes alone.
  void AddPart(const AtlasRegion& region, const Rect& part, const Corners& corners, const Paint& paint,
               const PictureData* picture = nullptr);
  /// The picture is so large on the screen that leaving out what lies outside its bands saves more than their quads
  /// cost.
  bool IsWorthCutting(std::span<const baked::InkBand> bands, Vec2 texels, const Rect& part,
                      const Corners& corners) const;
  /// One of `inkShapes`, its corners in shares of the picture from the bottom left, counterclockwise.
  template <class VertexAt>
  void PushInkShape(const std::array<Vec2, 4>& shape, const VertexAt& vertexAt, unsigned texture, bool blended);
  void Push(const Quad& quad, unsigned texture, bool blended = true);

  Atlas& atlas;
  std::vector<Vertex> vertices;
  /// Scratch for cutting a picture into its bands of ink.
  std::vector<std::array<Vec2, 4>> inkShapes;
  std::vector<Vec2> lowerChain;
  std::vector<Vec2> upperChain;
  std::vector<Batch> batches;
  Vec2 halfScreen;
  Vec3 eye;
  Vec2 zoom;
  bool perspective = false;
  bool inInterface = false;
  int firstInterfaceQuad = -1;
  float worldScreens = 0;
  float interfaceScreens = 0;
  Color groupColor;
  float groupGreyscale = 0;
};

}  // namespace ww
