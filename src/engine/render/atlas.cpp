#include "engine/render/atlas.h"

#include <cstring>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "engine/render/gl_objects.h"
#include "engine/scene/services.h"

namespace ww {
namespace {

constexpr int kSheetSide = 2048;
/// How many sheets may fill up beyond those that the first frame after a fresh start needed.
constexpr int kSpareSheets = 2;
/// A fresh start reuses this many, since touching 16 MiB of new memory can take several frames.
constexpr size_t kKeptSheets = 2;
constexpr size_t kOpenPageBytes = 16 << 20;
/// Bilinear sampling skips texels, and so shimmers, as a picture nears two of them to a pixel.
constexpr float kMostTexelsPerPixel = 1.8f;

Vec2 SizeOf(int width, int height) { return {static_cast<float>(width), static_cast<float>(height)}; }

/// The box halved `level` times, with a rim of one pixel that continues its edges (or, if tiled, its far side).
Bitmap CutOut(const Bitmap& page, const PixelBox& box, int level, bool tiled) {
  const int block = 1 << level;
  Bitmap cut = Bitmap::Clear((box.width + block - 1) / block + 2, (box.height + block - 1) / block + 2);
  std::vector<int> columns(static_cast<size_t>(cut.width) * block);
  for (int index = 0; index < std::ssize(columns); ++index) {
    const int x = index - block;
    columns[index] = tiled ? (x % box.width + box.width) % box.width : std::clamp(x, 0, box.width - 1);
  }

  // Two channels are summed at once, each in its own half of a word.
  constexpr std::uint32_t kEveryOtherByte = 0x00ff00ff;
  const std::uint32_t rounding = block * block / 2 * 0x00010001;
  std::array<const std::uint8_t*, 8> rows{};
  for (int y = 0; y < cut.height; ++y) {
    for (int dy = 0; dy < block; ++dy) {
      rows[dy] = page.At(box.x, box.y + std::clamp((y - 1) * block + dy, 0, box.height - 1));
    }
    for (int x = 0; x < cut.width; ++x) {
      std::uint32_t even = rounding;
      std::uint32_t odd = rounding;
      std::uint32_t pixel = 0;
      for (int dy = 0; dy < block; ++dy) {
        for (int dx = 0; dx < block; ++dx) {
          std::memcpy(&pixel, rows[dy] + columns[x * block + dx] * sizeof pixel, sizeof pixel);
          even += pixel & kEveryOtherByte;
          odd += pixel >> 8 & kEveryOtherByte;
        }
      }
      pixel = (even >> 2 * level & kEveryOtherByte) | (odd >> 2 * level & kEveryOtherByte) << 8;
      std::memcpy(cut.At(x, y), &pixel, sizeof pixel);
    }
  }
  return cut;
}

}  // namespace

PixelBox BoxOf(const PictureData& picture) {
  const Vec2 page = SizeOf(picture.page->width, picture.page->height);
  const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
  const int x = std::min(whole(picture.uv.min.x * page.x), picture.page->width - 1);
  const int y = std::min(whole(picture.uv.min.y * page.y), picture.page->height - 1);
  return {x, y, std::max(whole(picture.uv.max.x * page.x) - x, 1), std::max(whole(picture.uv.max.y * page.y) - y, 1)};
}

class Atlas::Sheet {
 public:
  Sheet(int width, int height) : texture(gl::MakeTexture(width, height)), size(SizeOf(width, height)), nodes(width) {
    Clear();
  }

  void Clear() {
    const auto width = static_cast<int>(size.x);
    stbrp_init_target(&packer, width, static_cast<int>(size.y), nodes.data(), width);
    used = false;
  }

  bool IsUsed() const { return used; }

  /// Nothing when there is no room.
  std::optional<AtlasRegion> Insert(const Bitmap& bitmap, const Rect& part) {
    stbrp_rect place{.w = bitmap.width, .h = bitmap.height};
    if (!stbrp_pack_rects(&packer, &place, 1)) return std::nullopt;
    used = true;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, place.x, place.y, place.w, place.h, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.bytes.data());
    const Vec2 texel{1 / size.x, 1 / size.y};
    return AtlasRegion{texture, (SizeOf(place.x, place.y) + Vec2{part.min.x, part.max.y}) * texel,
                       part.Size() * Vec2{1, -1} * texel};
  }

 private:
  gl::Texture texture;
  Vec2 size;
  std::vector<stbrp_node> nodes;
  stbrp_context packer{};
  bool used = false;
};

Atlas::Atlas() = default;
Atlas::~Atlas() = default;

int Atlas::SheetCount() const { return static_cast<int>(std::ranges::count_if(sheets, &Sheet::IsUsed)); }

void Atlas::Tidy() {
  if (!sheetLimit) sheetLimit = SheetCount() + kSpareSheets;
  if (scene.IsAlive() && SheetCount() <= *sheetLimit) return;
  scene = SceneOwner().Life();
  sheetLimit.reset();
  sheets.resize(std::min(sheets.size(), kKeptSheets));
  for (const auto& sheet : sheets) sheet->Clear();
  pictures.clear();
  glyphs.clear();
}

const AtlasRegion& Atlas::RegionOf(const PictureData& picture, Vec2 pixels) {
  const Vec2 texels = picture.uv.Size() * SizeOf(picture.page->width, picture.page->height);
  int level = 0;
  for (Vec2 most = pixels * kMostTexelsPerPixel; level < kLevels - 1 && texels.x > most.x && texels.y > most.y;
       most *= 2) {
    ++level;
  }

  std::optional<AtlasRegion>& region = pictures[&picture][level];
  if (!region) {
    const PixelBox box = BoxOf(picture);
    const Vec2 rim{1, 1};
    region = Insert(CutOut(PixelsOf(*picture.page), box, level, picture.tiled),
                    {rim, rim + SizeOf(box.width, box.height) / static_cast<float>(1 << level)});
  }
  return *region;
}

const Atlas::Glyph& Atlas::GlyphOf(const GlyphKey& key) {
  if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;
  const GlyphImage image = Typeface::Of(key.font).Rasterise(key);
  const Vec2 size = SizeOf(image.bitmap.width, image.bitmap.height);
  const Vec2 bottomLeft = image.corner - Vec2{0, size.y};
  // Stopping half way into the clear rim keeps the neighbours out of the filter.
  constexpr float kInset = -0.5f;
  return glyphs[key] = {Insert(image.bitmap, Rect{{}, size}.Grown(kInset)),
                        Rect{bottomLeft, bottomLeft + size}.Grown(kInset)};
}

const Bitmap& Atlas::PixelsOf(const AtlasPage& page) {
  if (const auto open = std::ranges::find(openPages, &page, &OpenPage::page); open != openPages.end()) {
    openPages.splice(openPages.begin(), openPages, open);
    return open->pixels;
  }
  size_t bytes = static_cast<size_t>(page.width) * page.height * Bitmap::kChannels;
  openPages.remove_if([&](const OpenPage& open) { return (bytes += open.pixels.bytes.size()) > kOpenPageBytes; });
  return openPages.emplace_front(OpenPage{&page, {page.width, page.height, page.ReadPixels()}}).pixels;
}

AtlasRegion Atlas::Insert(const Bitmap& bitmap, const Rect& part) {
  for (const auto& sheet : sheets) {
    if (const auto region = sheet->Insert(bitmap, part)) return *region;
  }
  sheets.push_back(std::make_unique<Sheet>(std::max(bitmap.width, kSheetSide), std::max(bitmap.height, kSheetSide)));
  return sheets.back()->Insert(bitmap, part).value();
}

}  // namespace ww
