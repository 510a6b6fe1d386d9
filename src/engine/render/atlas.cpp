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
/// When there is none, these ages are tried in turn.
constexpr int kPressingAges[] = {60, 2};
/// A crowd that passes sooner than this, as a great explosion does, is not worth the pause of making another sheet.
constexpr int kMostCrampedFrames = 180;
/// About two milliseconds of unpacking and copying.
constexpr std::ptrdiff_t kBytesPerFrame = 3 << 19;
/// A picture that has to wait is stood in for by a copy halved this many more times.
constexpr int kStandInLevels = 2;
/// Bilinear sampling skips texels, and so shimmers, as a picture nears two of them to a pixel.
constexpr float kMostTexelsPerPixel = 1.8f;

Vec2 SizeOf(int width, int height) { return {static_cast<float>(width), static_cast<float>(height)}; }

int CellsFor(int pixels) { return (pixels + kCellSide - 1) / kCellSide; }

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
  // The first picture of a scene, like a lone screenshot, has no frame before it to keep time with.
  const int steps = FrameCount() - std::exchange(lastStep, FrameCount());
  isRunning = scene.IsAlive() && steps > 0 && steps <= StepClock::kMostSteps;
  spareBytes = kBytesPerFrame;
  crampedFrames = std::exchange(isCramped, false) ? crampedFrames + 1 : 0;
  if (frame % kFramesBetweenSweeps == 0) DropUnseenFor(kStaleAge);
  if (scene.IsAlive()) return;

  scene = SceneOwner().Life();
  DropUnseenFor(0);
  pictures.clear();
  sheets.resize(1);
}

const AtlasRegion& Atlas::RegionOf(const PictureData& picture, Vec2 pixels) {
  Levels& levels = pictures[&picture];
  int level = LevelFor(picture.PixelSize(), pixels);
  if (!levels[level] && isRunning) level = AffordableLevel(picture, levels, level);

  std::optional<Entry>& entry = levels[level];
  if (!entry) {
    const auto start = Clock::now();
    const Vec2 rim = SizeOf(baked::kRim, baked::kRim);
    entry = Reserve(baked::FrameSide(picture.image.width, level), baked::FrameSide(picture.image.height, level),
                    {rim, rim + picture.PixelSize() / static_cast<float>(1 << level)});
    picture.ReadStrips(level, [&](const Bitmap& strip, int top) { Fill(*entry, strip, top); });
    loadingTime += Clock::now() - start;
  }
  entry->lastFrame = frame;
  return entry->region;
}

int Atlas::AffordableLevel(const PictureData& picture, const Levels& levels, int wanted) {
  int level = spareBytes > 0 ? wanted : StandInLevel(levels, wanted);
  if (crampedFrames >= kMostCrampedFrames) return level;
  for (; level < baked::kLevels - 1 && !levels[level]; ++level) {
    if (FindRoom(baked::FrameSide(picture.image.width, level), baked::FrameSide(picture.image.height, level))) break;
    isCramped = true;
  }
  return level;
}

Atlas::Glyph Atlas::GlyphOf(const GlyphKey& key) {
  auto known = glyphs.find(key);
  if (known == glyphs.end()) {
    const auto start = Clock::now();
    const GlyphImage image = Typeface::Of(key.font).Rasterise(key);
    const Vec2 size = SizeOf(image.bitmap.width, image.bitmap.height);
    // Stopping half way into the clear rim keeps the neighbours out of the filter.
    const Rect part = Rect{{}, size}.Grown(-0.5f);
    const Vec2 bottomLeft = image.corner - Vec2{0, size.y};
    const GlyphEntry entry{Reserve(image.bitmap.width, image.bitmap.height, part),
                           {bottomLeft + part.min, bottomLeft + part.max}};
    Fill(entry, image.bitmap, 0);
    known = glyphs.emplace(key, entry).first;
    loadingTime += Clock::now() - start;
  }
  known->second.lastFrame = frame;
  return {known->second.region, known->second.bounds};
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

void Atlas::DropUnseenFor(int frames) {
  const auto release = [&](const Entry& entry) {
    const bool isStale = frame - entry.lastFrame >= frames;
    if (isStale) entry.sheet->grid.Release(entry.cells);
    return isStale;
  };
  for (auto& [picture, levels] : pictures) {
    for (std::optional<Entry>& entry : levels) {
      if (entry && release(*entry)) entry.reset();
    }
  }
  std::erase_if(glyphs, [&](const auto& glyph) { return release(glyph.second); });
}

}  // namespace ww
