#include "art/ink_boxes.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace ww::bake {
namespace {

/// How far from a texel, in texels as painted, bilinear filtering still reads it in the copies that may be cut: one and
/// a half of the smallest one's texels.
constexpr int kReach = 3 << (baked::kCutLevels - 1) >> 1;
/// Smaller images are drawn whole: cutting them could save little.
constexpr int kLeastSide = 96;
/// Each box spans one of about this many bands across the image, and no band is less than a reach high.
constexpr int kBands = 12;
constexpr size_t kMostRunsInBand = 4;
/// The boxes must leave out at least this share of the image.
constexpr float kLeastSaving = 0.15f;

struct Run {
  int from;
  int to;
};

/// The stretches of `columns` that are within reach of ink, joined across the narrowest gaps until few are left.
std::vector<Run> RunsOf(const std::vector<bool>& columns, bool tiled) {
  const int width = static_cast<int>(columns.size());
  std::vector<bool> reached(columns.size());
  for (int x = 0; x < width; ++x) {
    if (!columns[x]) continue;
    for (int at = x - kReach; at <= x + kReach; ++at) {
      const int wrapped = tiled ? (at % width + width) % width : at;
      if (wrapped >= 0 && wrapped < width) reached[wrapped] = true;
    }
  }
  std::vector<Run> runs;
  for (int x = 0; x < width; ++x) {
    if (!reached[x]) continue;
    if (!runs.empty() && runs.back().to == x) {
      ++runs.back().to;
    } else {
      runs.push_back({x, x + 1});
    }
  }
  while (runs.size() > kMostRunsInBand) {
    const auto narrowest = std::ranges::min_element(runs.begin(), runs.end() - 1, {}, [&](const Run& run) {
      return (&run + 1)->from - run.to;
    });
    narrowest->to = (narrowest + 1)->to;
    runs.erase(narrowest + 1);
  }
  return runs;
}

}  // namespace

std::vector<baked::Box> InkBoxes(const Bitmap& image, bool tiled) {
  if (std::max(image.width, image.height) < kLeastSide) return {};
  const int bandHeight = std::max(kReach, (image.height + kBands - 1) / kBands);
  std::vector<baked::Box> boxes;
  float inked = 0;
  std::vector<bool> columns(image.width);
  for (int top = 0; top < image.height; top += bandHeight) {
    const int bottom = std::min(image.height, top + bandHeight);
    std::fill(columns.begin(), columns.end(), false);
    for (int y = std::max(0, top - kReach); y < std::min(image.height, bottom + kReach); ++y) {
      for (int x = 0; x < image.width; ++x) {
        if (image.At(x, y) != 0) columns[x] = true;
      }
    }
    for (const Run& run : RunsOf(columns, tiled)) {
      // Rows are counted from the top; boxes from the bottom.
      boxes.push_back({.left = static_cast<std::uint16_t>(run.from),
                       .bottom = static_cast<std::uint16_t>(image.height - bottom),
                       .right = static_cast<std::uint16_t>(run.to),
                       .top = static_cast<std::uint16_t>(image.height - top)});
      inked += static_cast<float>(run.to - run.from) * static_cast<float>(bottom - top);
    }
  }
  const float whole = static_cast<float>(image.width) * static_cast<float>(image.height);
  std::vector<baked::Box> kept = inked > (1 - kLeastSaving) * whole ? std::vector<baked::Box>{} : std::move(boxes);
  if (std::getenv("INK_DEBUG")) {
    long clear = 0;
    for (auto p : image.pixels) clear += p == 0;
    std::fprintf(stderr, "ink %dx%d clear %.2f boxes %zu kept %.2f\n", image.width, image.height,
                 clear / float(image.pixels.size()), kept.size(), kept.empty() ? 1.0 : inked / whole);
  }
  return kept;
}

}  // namespace ww::bake
