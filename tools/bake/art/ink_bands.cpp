#include "art/ink_bands.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace ww::bake {
namespace {

/// Smaller images are drawn whole. Blurred art is painted small and drawn large, so this is not about the screen.
constexpr int kLeastSide = 24;
/// The image is cut across into about this many bands, none less than a reach high.
constexpr int kBands = 12;
/// A band with more stretches of ink than this joins those with the narrowest gaps between them.
constexpr size_t kMostRunsInBand = 4;
/// The bands must leave out at least this share of the image.
constexpr float kLeastSaving = 0.1f;

struct Run {
  int from;
  int to;
};

/// The stretches of `columns` that are within reach of ink, joined across the narrowest gaps until few are left.
std::vector<Run> RunsOf(const std::vector<bool>& columns, bool tiled, int reach) {
  const int width = static_cast<int>(columns.size());
  std::vector<bool> reached(columns.size());
  for (int x = 0; x < width; ++x) {
    if (!columns[x]) continue;
    for (int at = x - reach; at <= x + reach; ++at) {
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
    const auto narrowest = std::ranges::min_element(runs.begin(), runs.end() - 1, {},
                                                    [&](const Run& run) { return (&run + 1)->from - run.to; });
    narrowest->to = (narrowest + 1)->to;
    runs.erase(narrowest + 1);
  }
  return runs;
}

/// What each row's texels reach along it, from the first to past the last: texels reach as far across rows as along
/// them.
struct Extents {
  std::vector<int> left;
  std::vector<int> right;
};

Extents ExtentsOf(const Bitmap& image, int reach) {
  constexpr int kNone = std::numeric_limits<int>::max();
  std::vector<int> first(image.height, kNone);
  std::vector<int> last(image.height, -kNone);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.At(x, y) == 0) continue;
      first[y] = std::min(first[y], x);
      last[y] = x + 1;
    }
  }
  Extents extents{std::vector<int>(image.height, kNone), std::vector<int>(image.height, -kNone)};
  for (int y = 0; y < image.height; ++y) {
    for (int from = std::max(0, y - reach); from < std::min(image.height, y + reach + 1); ++from) {
      if (first[from] == kNone) continue;
      extents.left[y] = std::min(extents.left[y], first[from] - reach);
      extents.right[y] = std::max(extents.right[y], last[from] + reach);
    }
  }
  return extents;
}

/// The line along the rows `top` to `bottom` (counted down) of a band that passes `edge` on the side `outwards` (-1
/// left, +1 right) at both ends of every row that ink reaches, as its ends at the band's top and bottom.
std::pair<float, float> LeaningSide(const std::vector<int>& edge, int top, int bottom, float outwards) {
  constexpr int kNone = std::numeric_limits<int>::max();
  const auto reached = [&](int y) { return edge[y] != kNone && edge[y] != -kNone; };
  int first = top;
  int last = bottom - 1;
  while (!reached(first)) ++first;
  while (!reached(last)) --last;
  const auto slope =
      first == last ? 0.0f : static_cast<float>(edge[last] - edge[first]) / static_cast<float>(last - first);
  const auto lineAt = [&](int row) {
    return static_cast<float>(edge[first]) + slope * static_cast<float>(row - first);
  };
  float shift = 0;
  for (int y = first; y <= last; ++y) {
    for (const int end : {y, y + 1}) shift = std::max(shift, (static_cast<float>(edge[y]) - lineAt(end)) * outwards);
  }
  return {lineAt(top) + shift * outwards, lineAt(bottom) + shift * outwards};
}

/// A side's ends as texels, rounded outwards. A side that leaves the image would be moved inwards by clamping its end,
/// and then cut into the ink beside that end, so it stands upright at the edge instead. One that leans so far that an
/// end passes the other edge, beyond the rows that ink reaches, is moved outwards by clamping, which cuts nothing.
std::pair<std::uint16_t, std::uint16_t> SideOf(std::pair<float, float> ends, float outwards, int width) {
  const float edge = outwards < 0 ? 0 : static_cast<float>(width);
  const auto beyond = [&](float x) { return (x - edge) * outwards > 0; };
  if (beyond(ends.first) || beyond(ends.second)) ends = {edge, edge};
  const auto round = [&](float x) {
    return static_cast<std::uint16_t>(
        std::clamp(outwards < 0 ? std::floor(x) : std::ceil(x), 0.0f, static_cast<float>(width)));
  };
  return {round(ends.first), round(ends.second)};
}

}  // namespace

std::vector<baked::InkBand> InkBands(const Bitmap& image, bool tiled, int reach) {
  if (std::max(image.width, image.height) < kLeastSide) return {};
  const int bandHeight = std::max(reach, (image.height + kBands - 1) / kBands);
  const Extents extents = ExtentsOf(image, reach);
  std::vector<baked::InkBand> bands;
  float inked = 0;
  std::vector<bool> columns(image.width);
  for (int top = 0; top < image.height; top += bandHeight) {
    const int bottom = std::min(image.height, top + bandHeight);
    std::fill(columns.begin(), columns.end(), false);
    for (int y = std::max(0, top - reach); y < std::min(image.height, bottom + reach); ++y) {
      for (int x = 0; x < image.width; ++x) {
        if (image.At(x, y) != 0) columns[x] = true;
      }
    }
    const std::vector<Run> runs = RunsOf(columns, tiled, reach);
    // Rows are counted from the top; bands from the bottom.
    const auto lower = static_cast<std::uint16_t>(image.height - bottom);
    const auto upper = static_cast<std::uint16_t>(image.height - top);
    const bool wraps = tiled && !runs.empty() && (runs.front().from == 0 || runs.back().to == image.width);
    if (runs.size() == 1 && !wraps) {
      // One stretch leans with the ink, as round art does, rather than stepping out to its widest.
      const auto [topLeft, bottomLeft] = SideOf(LeaningSide(extents.left, top, bottom, -1), -1, image.width);
      const auto [topRight, bottomRight] = SideOf(LeaningSide(extents.right, top, bottom, 1), 1, image.width);
      const baked::InkBand band{.bottom = lower,
                                .top = upper,
                                .bottomLeft = bottomLeft,
                                .bottomRight = bottomRight,
                                .topLeft = topLeft,
                                .topRight = topRight};
      // Sides that would cross where no ink holds them apart make no band.
      if (band.bottomLeft < band.bottomRight && band.topLeft < band.topRight) {
        bands.push_back(band);
        continue;
      }
    }
    for (const Run& run : runs) {
      const auto left = static_cast<std::uint16_t>(run.from);
      const auto right = static_cast<std::uint16_t>(run.to);
      bands.push_back({.bottom = lower,
                       .top = upper,
                       .bottomLeft = left,
                       .bottomRight = right,
                       .topLeft = left,
                       .topRight = right});
    }
  }
  for (const baked::InkBand& band : bands) inked += band.Area();
  const float whole = static_cast<float>(image.width) * static_cast<float>(image.height);
  if (inked > (1 - kLeastSaving) * whole) return {};
  return bands;
}

}  // namespace ww::bake
