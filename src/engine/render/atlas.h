#pragma once

#include <array>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/assets/picture_data.h"
#include "engine/render/typeface.h"

namespace ww {

struct PixelBox {
  int x;
  int y;
  int width;
  int height;
};

/// Where a picture lies on its baked page, from the top left.
PixelBox BoxOf(const PictureData& picture);

struct AtlasRegion {
  unsigned texture = 0;
  /// Texture coordinates of its bottom left corner, and from there to its top right.
  Vec2 origin;
  Vec2 span;
};

/// The textures that drawing reads from. Each picture and glyph is copied in when first seen, at about the size at
/// which it is seen. So nearly a whole frame comes from one texture with plain bilinear sampling, and memory goes
/// only to art that is shown; docs/rendering.md has the measurements that led here.
class Atlas {
 public:
  struct Glyph {
    AtlasRegion region;
    /// In pixels from the pen.
    Rect bounds;
  };

  Atlas();
  ~Atlas();

  /// Call between frames. Starts afresh after a change of scene, or once much of the contents must be stale.
  void Tidy();
  /// `pixels` is the size of the whole picture on the screen.
  const AtlasRegion& RegionOf(const PictureData& picture, Vec2 pixels);
  const Glyph& GlyphOf(const GlyphKey& key);

  /// Those in use.
  int SheetCount() const;

 private:
  class Sheet;
  /// A picture is kept at its baked size, or halved up to three times.
  static constexpr int kLevels = 4;

  struct OpenPage {
    const AtlasPage* page;
    Bitmap pixels;
  };

  const Bitmap& PixelsOf(const AtlasPage& page);
  /// `part` is what the region covers, in the bitmap's pixels from its top left.
  AtlasRegion Insert(const Bitmap& bitmap, const Rect& part);

  std::vector<std::unique_ptr<Sheet>> sheets;
  std::unordered_map<const PictureData*, std::array<std::optional<AtlasRegion>, kLevels>> pictures;
  std::map<GlyphKey, Glyph> glyphs;
  /// The baked pages read last, latest first: their other pictures are likely to be next.
  std::list<OpenPage> openPages;
  Lifeline scene;
  std::optional<int> sheetLimit;
};

}  // namespace ww
