#include "art/atlas_builder.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>
#include <zstd.h>

// A private copy, since the tests link the baker with the engine, which has its own.
#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_rect_pack.h>

namespace ww::bake {
namespace {

/// Images are packed in whole cells with a cell of gutter all round, so the first two mipmaps keep them apart.
constexpr int kCell = 4;
/// The game decodes a whole page to get at one piece, so pages are kept small enough to decode within a frame.
constexpr int kPageCells = 1024 / kCell;
constexpr int kWidthStepCells = 16;
constexpr size_t kSmallAtlasPixels = 512 * 512;
constexpr int kCompressionLevel = 3;

int CellsFor(int pixels) { return (pixels + kCell - 1) / kCell + 2; }

struct Layout {
  std::vector<stbrp_rect> boxes;
  int width = 0;
  int height = 0;
  int filled = 0;

  bool BetterThan(const Layout& other) const {
    return filled != other.filled ? filled > other.filled : width * height < other.width * other.height;
  }
};

Layout Arrange(std::vector<stbrp_rect> boxes, int width, int height) {
  std::vector<stbrp_node> nodes(width);
  stbrp_context context;
  stbrp_init_target(&context, width, height, nodes.data(), width);
  stbrp_pack_rects(&context, boxes.data(), static_cast<int>(boxes.size()));
  Layout layout{std::move(boxes)};
  for (const stbrp_rect& box : layout.boxes) {
    if (!box.was_packed) continue;
    layout.width = std::max(layout.width, box.x + box.w);
    layout.height = std::max(layout.height, box.y + box.h);
    layout.filled += box.w * box.h;
  }
  return layout;
}

/// A page outgrows the usual size only for an image that needs it.
Layout BestLayout(const std::vector<stbrp_rect>& boxes) {
  const int widest = std::ranges::max(boxes, {}, &stbrp_rect::w).w;
  const int height = std::max<int>(kPageCells, std::ranges::max(boxes, {}, &stbrp_rect::h).h);
  Layout best = Arrange(boxes, std::max(kPageCells, widest), height);
  for (int width = widest; width < kPageCells; width += kWidthStepCells) {
    if (Layout layout = Arrange(boxes, width, height); layout.BetterThan(best)) best = std::move(layout);
  }
  return best;
}

void Blit(const Bitmap& image, Edge edge, const baked::Region& region, Bitmap& page) {
  const int gutter = edge == Edge::kClear ? 0 : kCell;
  for (int y = -gutter; y < image.height + gutter; ++y) {
    for (int x = -gutter; x < image.width + gutter; ++x) {
      const int column =
          edge == Edge::kTiled ? (x + gutter * image.width) % image.width : std::clamp(x, 0, image.width - 1);
      page.At(region.x + x, region.y + y) = image.At(column, std::clamp(y, 0, image.height - 1));
    }
  }
}

std::string Compress(Bitmap page) {
  for (uint32_t& pixel : page.pixels) pixel = (pixel & 0xff00ff00) | (pixel >> 16 & 0xff) | (pixel & 0xff) << 16;
  const size_t size = page.pixels.size() * sizeof(uint32_t);
  std::string bytes(ZSTD_compressBound(size), '\0');
  bytes.resize(ZSTD_compress(bytes.data(), bytes.size(), page.pixels.data(), size, kCompressionLevel));
  return bytes;
}

}  // namespace

int AtlasBuilder::Add(Bitmap bitmap, Edge edge, int set) {
  const auto twin =
      std::ranges::find_if(images, [&](const Image& image) { return image.edge == edge && image.bitmap == bitmap; });
  const int image = static_cast<int>(twin - images.begin());
  if (twin == images.end()) images.push_back({std::move(bitmap), edge, set, {}});
  Share(image, set);
  return image;
}

void AtlasBuilder::Share(int image, int set) {
  if (images[image].set != set) images[image].set = baked::kNone;
}

std::vector<baked::Page> AtlasBuilder::Pack(const std::string& stem, Outputs& outputs) {
  size_t pixels = 0;
  for (const Image& image : images) pixels += image.bitmap.pixels.size();
  std::map<int, std::vector<Image*>> sets;
  for (Image& image : images) {
    if (!image.bitmap.Empty()) sets[pixels > kSmallAtlasPixels ? image.set : 0].push_back(&image);
  }

  std::vector<baked::Page> pages;
  for (auto& [set, waiting] : sets) {
    while (!waiting.empty()) {
      Bitmap page = FillPage(waiting, static_cast<int>(pages.size()));
      pages.push_back({fmt::format("{}.{}.page", stem, pages.size()), page.width, page.height});
      outputs.push_back({pages.back().file, Compress(std::move(page))});
    }
  }
  return pages;
}

Bitmap AtlasBuilder::FillPage(std::vector<Image*>& waiting, int page) {
  std::vector<stbrp_rect> boxes(waiting.size());
  for (size_t index = 0; index < waiting.size(); ++index) {
    boxes[index].w = CellsFor(waiting[index]->bitmap.width);
    boxes[index].h = CellsFor(waiting[index]->bitmap.height);
  }
  const Layout layout = BestLayout(boxes);

  Bitmap pixels(layout.width * kCell, layout.height * kCell);
  for (size_t index = 0; index < waiting.size(); ++index) {
    const stbrp_rect& box = layout.boxes[index];
    if (!box.was_packed) continue;
    Image& image = *waiting[index];
    image.region = {page, (box.x + 1) * kCell, (box.y + 1) * kCell, image.bitmap.width, image.bitmap.height};
    Blit(image.bitmap, image.edge, image.region, pixels);
  }
  std::erase_if(waiting, [](const Image* image) { return image->region.page != baked::kNone; });
  return pixels;
}

}  // namespace ww::bake
