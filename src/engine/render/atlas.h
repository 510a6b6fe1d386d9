#pragma once

#include <array>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/assets/foreseen_picture.h"
#include "engine/assets/picture_data.h"
#include "engine/assets/picture_reader.h"
#include "engine/render/cell_grid.h"
#include "engine/render/typeface.h"

namespace ww {

struct AtlasRegion {
  unsigned texture = 0;
  /// Texture coordinates of its bottom left corner, and from there to its top right.
  Vec2 origin;
  Vec2 span;
  /// How many times the picture it holds was halved.
  int level = 0;
};

/// The texture that drawing reads from. Each picture and glyph is copied in when first seen, at about the size at
/// which it is seen, in place of what has long been out of sight. So a frame comes from one texture with plain
/// bilinear sampling, and memory does not grow; docs/rendering.md has the measurements that led here.
class Atlas {
 public:
  struct Glyph {
    AtlasRegion region;
    /// In pixels from the pen.
    Rect bounds;
  };

  Atlas();
  ~Atlas();

  /// What was handed out before this call may be overwritten after it.
  void BeginFrame();
  /// Gives what time this frame has left to a picture that is unpacked over several frames, once the frame has asked
  /// for all it needs.
  void EndFrame();
  /// `pixels` is the size of the whole picture on the screen. When a running scene is short of time or of room for
  /// new art, some of it is coarse for a moment, so that no frame is late.
  const AtlasRegion& RegionOf(const PictureData& picture, Vec2 pixels);
  Glyph GlyphOf(const GlyphKey& key);
  /// Unpacks art that the scene expects to show, each at the size that `RegionOf` would choose for those pixels, so
  /// that no frame has to when it is first seen: all in a scene's first picture, and in a running one as much as time
  /// is left once the frame has had what it needs. Call it after the frame has asked for all that it shows, with all
  /// that the scene has foreseen so far: what was handed over before is not looked at again. Art ahead only takes
  /// room that is free, keeping some for what nobody foresaw, and stops for the scene when there is too little.
  void Foresee(std::span<const ForeseenPicture> art);

  /// More than one only if this scene's first picture, or seconds of it on end, have needed more.
  int SheetCount() const { return static_cast<int>(sheets.size()); }
  /// In this frame.
  std::chrono::nanoseconds LoadingTime() const { return loadingTime; }
  /// Of pictures and glyphs copied in, in this frame.
  std::ptrdiff_t LoadedBytes() const { return loadedBytes; }

 private:
  struct Sheet;

  struct Entry {
    AtlasRegion region;
    Sheet* sheet;
    CellGrid::Box cells;
    int lastFrame;
    /// Unpacked ahead and not drawn yet, so not dropped for being out of sight while there is room.
    bool isForeseen = false;
  };
  struct GlyphEntry : Entry {
    Rect bounds;
  };
  struct Room {
    Sheet* sheet;
    CellGrid::Box cells;
  };
  using Levels = std::array<std::optional<Entry>, baked::kLevels>;
  /// A picture too large for the time left in a frame, unpacked over the next ones and drawn once it is whole.
  struct Unfinished {
    const PictureData* picture;
    int level;
    Entry entry;
  };

  /// The level nearest to the wanted one that is there already, or that this frame has time and room to load.
  int AffordableLevel(const PictureData& picture, const Levels& levels, int wanted);
  /// Whole, unless a running frame has too little time left for it: then it is begun, and is not there yet.
  void Load(const PictureData& picture, int level);
  /// Unpacks about that many more bytes of the unfinished picture, and adds it to its levels once it is whole.
  void Continue(std::ptrdiff_t bytes);
  bool IsUnfinished(const PictureData& picture, int level) const;
  /// What this frame may still spend on art that can wait, drawn meanwhile from a stand-in.
  std::ptrdiff_t SpareForWaiting() const;
  /// For a running frame with no time left to rasterise `key`; null if there is none to be had.
  std::optional<Glyph> StandInGlyph(const GlyphKey& key);
  std::map<GlyphKey, GlyphEntry>::iterator Rasterise(const GlyphKey& key);
  /// For that many pixels, of which the region covers `part`, measured from their top left.
  Entry Reserve(int width, int height, const Rect& part);
  void Fill(const Entry& entry, const Bitmap& rows, int top);
  /// For that many pixels, if need be in place of what is out of sight.
  std::optional<Room> FindRoom(int width, int height);
  /// Art ahead that has not been seen yet goes only when room is short.
  void DropUnseenFor(int frames, bool evenForeseen = true);
  /// False when there is no room for it to be had without dropping something.
  bool LoadAhead(const ForeseenPicture& art);

  std::vector<std::unique_ptr<Sheet>> sheets;
  std::unordered_map<const PictureData*, Levels> pictures;
  std::map<GlyphKey, GlyphEntry> glyphs;
  std::optional<Unfinished> unfinished;
  /// How much of this scene's art ahead has been dealt with: unpacked, found there already, or left to be loaded when
  /// seen since no running frame has time for it.
  std::size_t foreseenTaken = 0;
  bool isShortOfRoomAhead = false;
  PictureReader reader;
  Lifeline scene;
  int frame = 0;
  int lastStep = 0;
  /// This frame has to keep time with the one before it.
  bool isRunning = false;
  /// Something has found no room in this frame, and in so many before it without a break.
  bool isCramped = false;
  int crampedFrames = 0;
  /// How many more this frame has time to load.
  std::ptrdiff_t spareBytes = 0;
  std::ptrdiff_t loadedBytes = 0;
  std::chrono::nanoseconds loadingTime{};
};

}  // namespace ww
