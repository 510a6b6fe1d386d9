/*
 * Packs bitmaps into one run of bytes, each as a series of ever smaller frames compressed one by
 * one. Add returns the offsets by which a frame is found again, along with the ink bands of the
 * image, and Finish hands over the bytes.
 */
#include "art/atlas_builder.h"

#include <algorithm>

#include <zstd.h>

#include "art/ink_bands.h"

namespace ww::bake {
namespace {

constexpr int kCompressionLevel = 3;

/// The image halved `level` times, within its rim.
Bitmap MakeFrame(const Bitmap& image, Edge edge, int level) {
  const int block = 1 << level;
  Bitmap frame(baked::FrameSide(image.width, level), baked::FrameSide(image.height, level));
  std::vector<int> columns;
  // Source columns are worked out once for all rows, rim included. At x = -1 a tiled image 8 wide
  // takes column 7 and any other takes column 0.
  for (int x = -baked::kRim * block; x < (frame.width - baked::kRim) * block; ++x) {
    columns.push_back(edge == Edge::kTiled ? (x % image.width + image.width) % image.width
                                           : std::clamp(x, 0, image.width - 1));
  }

  // Two channels are summed at once, each in its own half of a word.
  constexpr uint32_t kEveryOtherByte = 0x00ff00ff;
  // Half the number of summed pixels, in both halves of the word, makes the later shift round to
  // nearest. A sum has 16 bits, which suffices up to level 4: 256 * 255 + 128 = 65408.
  const uint32_t rounding = block * block / 2 * 0x00010001;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      uint32_t even = rounding;
      uint32_t odd = rounding;
      for (int dy = 0; dy < block; ++dy) {
        // Rows are clamped for tiled images too, so these repeat sideways only.
        const int row = std::clamp((y - baked::kRim) * block + dy, 0, image.height - 1);
        for (int dx = 0; dx < block; ++dx) {
          const uint32_t pixel = image.At(columns[x * block + dx], row);
          even += pixel & kEveryOtherByte;
          odd += pixel >> 8 & kEveryOtherByte;
        }
      }
      // Shifting by twice the level divides by the pixels in a block. The mask drops the bits that
      // slide from the upper sum into the lower.
      frame.At(x, y) = (even >> 2 * level & kEveryOtherByte) | (odd >> 2 * level & kEveryOtherByte) << 8;
    }
  }
  return frame;
}

std::string Compress(Bitmap frame) {
  // Swaps the lowest and third bytes: 0xff112233 becomes 0xff332211.
  for (uint32_t& pixel : frame.pixels) pixel = (pixel & 0xff00ff00) | (pixel >> 16 & 0xff) | (pixel & 0xff) << 16;
  const size_t size = frame.pixels.size() * sizeof(uint32_t);
  // The buffer has room for the worst case and is then cut to the size really written.
  std::string bytes(ZSTD_compressBound(size), '\0');
  bytes.resize(ZSTD_compress(bytes.data(), bytes.size(), frame.pixels.data(), size, kCompressionLevel));
  return bytes;
}

}  // namespace

baked::Image AtlasBuilder::Add(Bitmap bitmap, Edge edge) {
  if (bitmap.Empty()) return {};
  // An equal bitmap shares the stored frames, but only with the same edge, since that decides what
  // the rim holds.
  const auto twin =
      std::ranges::find_if(entries, [&](const Entry& entry) { return entry.edge == edge && entry.bitmap == bitmap; });
  if (twin != entries.end()) return twin->image;

  baked::Image image{
      .width = bitmap.width, .height = bitmap.height, .offsets = {static_cast<uint32_t>(bytes.size())}, .ink = {}};
  for (int level = 0; level < baked::kCutLevels; ++level) {
    const std::vector<baked::InkBand> bands = InkBands(bitmap, edge == Edge::kTiled, InkReach(level));
    image.ink.insert(image.ink.end(), bands.begin(), bands.end());
    image.inkStarts[level + 1] = static_cast<std::uint16_t>(image.ink.size());
  }
  for (int level = 0; level < baked::kLevels; ++level) {
    bytes += Compress(MakeFrame(bitmap, edge, level));
    // Level n lies between offsets n and n + 1; the ink starts work the same way.
    image.offsets[level + 1] = static_cast<uint32_t>(bytes.size());
  }
  entries.push_back({std::move(bitmap), edge, image});
  return image;
}

Output AtlasBuilder::Finish(const std::string& stem) {
  // The bytes are moved out, so this must be the last call.
  return {stem + std::string(baked::kAtlasExtension), std::move(bytes)};
}

}  // namespace ww::bake
