#include "engine/render/atlas.h"

#include "engine/platform/step_clock.h"
#include "engine/render/gl_objects.h"
#include "engine/scene/services.h"

namespace ww {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kCellSide = 32;
/// Not a power of two, or each row of a picture would push the one above it out of the processor's cache.
constexpr int kSheetColumns = CellGrid::kMostColumns - 1;
/// 64 MiB, made at the start, since touching that much new memory takes several frames.
constexpr int kMainSheetRows = 128;
constexpr int kExtraSheetRows = 32;
/// What has not been seen for this many frames is dropped even while there is room, which keeps that room in one piece.
constexpr int kStaleAge = 300;
constexpr int kFramesBetweenSweeps = 30;
/// Art ahead leaves a quarter of the main sheet free, for what nobody foresaw and for stand-ins.
constexpr int kCellsKeptFromArtAhead = kSheetColumns * kMainSheetRows / 4;
/// When there is none, these ages are tried in turn.
constexpr int kPressingAges[] = {60, 2};
/// A crowd that passes sooner than this, as a great explosion does, is not worth the pause of making another sheet.
constexpr int kMostCrampedFrames = 180;
/// About two milliseconds of unpacking and copying.
constexpr std::ptrdiff_t kBytesPerFrame = 3 << 19;
/// Half of that is kept for stand-ins, and for pictures too small to have one: when many are first seen at once, as a
/// wave of enemies is, they cannot wait.
constexpr std::ptrdiff_t kBytesForStandIns = kBytesPerFrame / 2;
/// A picture that has to wait is stood in for by a copy halved this many more times.
constexpr int kStandInLevels = 2;
/// Each picture read costs about as much as unpacking this many bytes more, whatever its size.
constexpr std::ptrdiff_t kBytesPerRead = 16 << 10;
/// A picture this small is not worth a stand-in, which would cost nearly as much to read.
constexpr std::ptrdiff_t kBytesWorthAStandIn = kBytesPerRead;
/// A glyph that has to wait is stood in for by the same letter at another size or, failing that, at a fraction of its
/// own, unless that is too small to read.
constexpr int kGlyphStandInShrink = 4;
constexpr int kSmallestGlyphStandIn = 12;
/// Bilinear sampling skips texels, and so shimmers, as a picture nears two of them to a pixel.
constexpr float kMostTexelsPerPixel = 1.8f;

Vec2 SizeOf(int width, int height) { return {static_cast<float>(width), static_cast<float>(height)}; }

int CellsFor(int pixels) { return (pixels + kCellSide - 1) / kCellSide; }

std::ptrdiff_t BytesOf(const PictureData& picture, int level) {
  return std::ptrdiff_t{baked::FrameSide(picture.image.width, level)} * baked::FrameSide(picture.image.height, level) *
         Bitmap::kChannels;
}

int LevelFor(Vec2 texels, Vec2 pixels) {
  int level = 0;
  for (Vec2 most = pixels * kMostTexelsPerPixel; level < baked::kLevels - 1 && texels.x > most.x && texels.y > most.y;
       most *= 2) {
    ++level;
  }
  return level;
}

/// The finest that is there already, short of one that is coarser than a new stand-in would be.
int StandInLevel(const auto& levels, int wanted) {
  const int coarsest = std::min(wanted + kStandInLevels, baked::kLevels - 1);
  int level = std::max(wanted - 1, 0);
  while (level < coarsest && !levels[level]) ++level;
  return level;
}

/// In bytes of pictures that take as long to unpack, as measured with the game's fonts: an outline, made by running a
/// round brush along the edge, costs several times the letter.
std::ptrdiff_t RasterisingCost(const GlyphKey& key) {
  const std::ptrdiff_t em = key.size;
  return key.growth > 0 ? (32 << 10) + 42 * em * em : (16 << 10) + 4 * em * em;
}

}  // namespace

struct Atlas::Sheet {
  explicit Sheet(int rows)
      : texture(gl::MakeTexture(kSheetColumns * kCellSide, rows * kCellSide)),
        size(SizeOf(kSheetColumns, rows) * kCellSide),
        grid(kSheetColumns, rows) {}

  gl::Texture texture;
  Vec2 size;
  CellGrid grid;
};

Atlas::Atlas() { sheets.push_back(std::make_unique<Sheet>(kMainSheetRows)); }

Atlas::~Atlas() = default;

void Atlas::BeginFrame() {
  ++frame;
  loadingTime = {};
  loadedBytes = 0;
  // What a running frame spent beyond its share comes out of the next one's.
  const std::ptrdiff_t overspent = isRunning ? std::clamp(spareBytes, -kBytesPerFrame, std::ptrdiff_t{0}) : 0;
  // The first picture of a scene, like a lone screenshot, has no frame before it to keep time with.
  const int steps = FrameCount() - std::exchange(lastStep, FrameCount());
  isRunning = scene.IsAlive() && steps > 0 && steps <= StepClock::kMostSteps;
  spareBytes = kBytesPerFrame + overspent;
  crampedFrames = std::exchange(isCramped, false) ? crampedFrames + 1 : 0;
  if (frame % kFramesBetweenSweeps == 0) DropUnseenFor(kStaleAge, /*evenForeseen=*/false);
  if (!scene.IsAlive()) {
    scene = SceneOwner().Life();
    DropUnseenFor(0);
    pictures.clear();
    sheets.resize(1);
    foreseenTaken = 0;
    isShortOfRoomAhead = false;
  }
}

void Atlas::EndFrame() {
  // Nothing more will be asked for in this frame, so it has no more need to keep time for stand-ins.
  if (isRunning) Continue(spareBytes);
}

const AtlasRegion& Atlas::RegionOf(const PictureData& picture, Vec2 pixels) {
  Levels& levels = pictures[&picture];
  int level = LevelFor(picture.PixelSize(), pixels);
  if (!levels[level] && isRunning) level = AffordableLevel(picture, levels, level);
  if (!levels[level]) Load(picture, level);
  if (!levels[level]) {
    unfinished->entry.lastFrame = frame;
    level = StandInLevel(levels, level);
    if (!levels[level]) Load(picture, level);
  }
  levels[level]->lastFrame = frame;
  levels[level]->isForeseen = false;
  return levels[level]->region;
}

void Atlas::Foresee(std::span<const ForeseenPicture> art) {
  // A scene's list only grows, and begins anew with the next scene.
  foreseenTaken = std::min(foreseenTaken, art.size());
  for (; foreseenTaken < art.size() && !isShortOfRoomAhead; ++foreseenTaken) {
    const ForeseenPicture& next = art[foreseenTaken];
    // A running frame takes only what fits whole in the time that it has left, and leaves the rest to the next. What
    // no running frame has time for is left to be loaded when it is seen.
    if (isRunning) {
      const std::ptrdiff_t cost =
          BytesOf(*next.picture, LevelFor(next.picture->PixelSize(), next.pixels)) + kBytesPerRead;
      if (cost > kBytesPerFrame - kBytesForStandIns) continue;
      if (cost > SpareForWaiting()) return;
    }
    isShortOfRoomAhead = !LoadAhead(next);
  }
}

bool Atlas::LoadAhead(const ForeseenPicture& art) {
  const PictureData& picture = *art.picture;
  const int level = LevelFor(picture.PixelSize(), art.pixels);
  if (picture.IsEmpty() || pictures[&picture][level] || IsUnfinished(picture, level)) return true;
  // Only into room that is free in the main sheet: what is there stays, and no sheet is made for art ahead.
  const int width = CellsFor(baked::FrameSide(picture.image.width, level));
  const int height = CellsFor(baked::FrameSide(picture.image.height, level));
  CellGrid& grid = sheets.front()->grid;
  if (grid.FreeCells() - width * height < kCellsKeptFromArtAhead || !grid.Find(width, height)) return false;
  Load(picture, level);
  if (std::optional<Entry>& entry = pictures[&picture][level]) entry->isForeseen = true;
  return true;
}

int Atlas::AffordableLevel(const PictureData& picture, const Levels& levels, int wanted) {
  // Only one picture at a time is unpacked over several frames: others wait for it, unless they fit in this one.
  const std::ptrdiff_t bytes = BytesOf(picture, wanted);
  const bool mayBegin =
      bytes <= kBytesWorthAStandIn ||
      (SpareForWaiting() > 0 && (!unfinished || IsUnfinished(picture, wanted) || bytes <= SpareForWaiting()));
  int level = mayBegin ? wanted : StandInLevel(levels, wanted);
  if (crampedFrames >= kMostCrampedFrames) return level;
  for (; level < baked::kLevels - 1 && !levels[level]; ++level) {
    if (IsUnfinished(picture, level) ||
        FindRoom(baked::FrameSide(picture.image.width, level), baked::FrameSide(picture.image.height, level))) {
      break;
    }
    isCramped = true;
  }
  return level;
}

void Atlas::Load(const PictureData& picture, int level) {
  if (IsUnfinished(picture, level)) return Continue(isRunning ? SpareForWaiting() : PictureReader::kAll);

  const auto start = Clock::now();
  // A stand-in is always whole, and so is the coarsest level, which has nothing coarser to stand in for it.
  const bool spreads = isRunning && !unfinished && SpareForWaiting() > 0 && level < baked::kLevels - 1 &&
                       BytesOf(picture, level) > SpareForWaiting() - kBytesPerRead;
  spareBytes -= kBytesPerRead;
  const Vec2 rim = SizeOf(baked::kRim, baked::kRim);
  Entry entry = Reserve(baked::FrameSide(picture.image.width, level), baked::FrameSide(picture.image.height, level),
                        {rim, rim + picture.PixelSize() / static_cast<float>(1 << level)});
  entry.region.level = level;
  if (spreads) {
    unfinished = {&picture, level, entry};
    reader.Open(picture, level);
    loadingTime += Clock::now() - start;
    return Continue(SpareForWaiting());
  }
  picture.ReadStrips(level, [&](const Bitmap& strip, int top) { Fill(entry, strip, top); });
  pictures[&picture][level] = entry;
  loadingTime += Clock::now() - start;
}

void Atlas::Continue(std::ptrdiff_t bytes) {
  if (!unfinished) return;
  const auto start = Clock::now();
  try {
    reader.Read(bytes, [&](const Bitmap& strip, int top) { Fill(unfinished->entry, strip, top); });
  } catch (...) {
    unfinished->entry.sheet->grid.Release(unfinished->entry.cells);
    unfinished.reset();
    throw;
  }
  if (reader.IsDone()) {
    pictures[unfinished->picture][unfinished->level] = unfinished->entry;
    unfinished.reset();
  }
  loadingTime += Clock::now() - start;
}

std::ptrdiff_t Atlas::SpareForWaiting() const { return spareBytes - kBytesForStandIns; }

bool Atlas::IsUnfinished(const PictureData& picture, int level) const {
  return unfinished && unfinished->picture == &picture && unfinished->level == level;
}

Atlas::Glyph Atlas::GlyphOf(const GlyphKey& key) {
  auto known = glyphs.find(key);
  if (known == glyphs.end()) {
    // A glyph's stand-in costs little or nothing, so glyphs may have all the time there is.
    if (isRunning && spareBytes <= 0) {
      if (const auto standIn = StandInGlyph(key)) return *standIn;
    }
    known = Rasterise(key);
  }
  known->second.lastFrame = frame;
  return {known->second.region, known->second.bounds};
}

std::optional<Atlas::Glyph> Atlas::StandInGlyph(const GlyphKey& key) {
  // The same letter at the nearest size there is, with an outline of about the same share of it.
  const auto isLike = [&](const GlyphKey& other) {
    const int growth = key.growth * other.size;
    return (other.growth > 0) == (key.growth > 0) && std::abs(other.growth * key.size - growth) * 2 <= growth;
  };
  const auto nearness = [&](const GlyphKey& other) {
    return std::abs(std::log(static_cast<float>(other.size) / static_cast<float>(key.size)));
  };
  auto standIn = glyphs.end();
  for (auto glyph = glyphs.lower_bound({key.font, key.character, 0});
       glyph != glyphs.end() && glyph->first.font == key.font && glyph->first.character == key.character; ++glyph) {
    if (isLike(glyph->first) && (standIn == glyphs.end() || nearness(glyph->first) < nearness(standIn->first))) {
      standIn = glyph;
    }
  }
  // Failing that, a small one, which costs a fraction of the time.
  if (standIn == glyphs.end() && key.size >= kSmallestGlyphStandIn * kGlyphStandInShrink) {
    const GlyphKey small{key.font, key.character, key.size / kGlyphStandInShrink,
                         key.growth > 0 ? std::max(key.growth / kGlyphStandInShrink, 1) : 0};
    standIn = glyphs.find(small);
    if (standIn == glyphs.end()) standIn = Rasterise(small);
  }
  if (standIn == glyphs.end()) return std::nullopt;
  standIn->second.lastFrame = frame;
  const float scale = static_cast<float>(key.size) / static_cast<float>(standIn->first.size);
  return Glyph{standIn->second.region, {standIn->second.bounds.min * scale, standIn->second.bounds.max * scale}};
}

std::map<GlyphKey, Atlas::GlyphEntry>::iterator Atlas::Rasterise(const GlyphKey& key) {
  const auto start = Clock::now();
  const GlyphImage image = Typeface::Of(key.font).Rasterise(key);
  const Vec2 size = SizeOf(image.bitmap.width, image.bitmap.height);
  // Stopping half way into the clear rim keeps the neighbours out of the filter.
  const Rect part = Rect{{}, size}.Grown(-0.5f);
  const Vec2 bottomLeft = image.corner - Vec2{0, size.y};
  const GlyphEntry entry{Reserve(image.bitmap.width, image.bitmap.height, part),
                         {bottomLeft + part.min, bottomLeft + part.max}};
  Fill(entry, image.bitmap, 0);
  spareBytes -= RasterisingCost(key);
  loadingTime += Clock::now() - start;
  return glyphs.emplace(key, entry).first;
}

Atlas::Entry Atlas::Reserve(int width, int height, const Rect& part) {
  std::optional<Room> room = FindRoom(width, height);
  if (!room) {
    sheets.push_back(std::make_unique<Sheet>(std::max(CellsFor(height), kExtraSheetRows)));
    room = FindRoom(width, height);
  }
  const auto [sheet, cells] = room.value();
  sheet->grid.Take(cells);
  const Vec2 corner = SizeOf(cells.column, cells.row) * kCellSide;
  const Vec2 texel{1 / sheet->size.x, 1 / sheet->size.y};
  const AtlasRegion region{sheet->texture, (corner + Vec2{part.min.x, part.max.y}) * texel,
                           part.Size() * Vec2{1, -1} * texel};
  return {region, sheet, cells, frame};
}

void Atlas::Fill(const Entry& entry, const Bitmap& rows, int top) {
  glBindTexture(GL_TEXTURE_2D, entry.region.texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, entry.cells.column * kCellSide, entry.cells.row * kCellSide + top, rows.width,
                  rows.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.bytes.data());
  spareBytes -= std::ssize(rows.bytes);
  loadedBytes += std::ssize(rows.bytes);
}

std::optional<Atlas::Room> Atlas::FindRoom(int width, int height) {
  for (size_t attempt = 0; attempt <= std::size(kPressingAges); ++attempt) {
    if (attempt > 0) DropUnseenFor(kPressingAges[attempt - 1]);
    for (const auto& sheet : sheets) {
      if (const auto cells = sheet->grid.Find(CellsFor(width), CellsFor(height))) return Room{sheet.get(), *cells};
    }
  }
  return std::nullopt;
}

void Atlas::DropUnseenFor(int frames, bool evenForeseen) {
  const auto release = [&](const Entry& entry) {
    const bool isStale = frame - entry.lastFrame >= frames && (evenForeseen || !entry.isForeseen);
    if (isStale) entry.sheet->grid.Release(entry.cells);
    return isStale;
  };
  for (auto& [picture, levels] : pictures) {
    for (std::optional<Entry>& entry : levels) {
      if (entry && release(*entry)) entry.reset();
    }
  }
  std::erase_if(glyphs, [&](const auto& glyph) { return release(glyph.second); });
  if (unfinished && release(unfinished->entry)) unfinished.reset();
}

}  // namespace ww
