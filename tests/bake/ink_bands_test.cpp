#include "art/ink_bands.h"

#include <array>
#include <cmath>
#include <functional>

#include <gmock/gmock.h>

namespace ww::bake {
namespace {

/// An image painted where `inked` holds for a texel's centre, measured from its bottom left corner.
Bitmap Painted(int width, int height, const std::function<bool(float x, float y)>& inked) {
  Bitmap image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (inked(static_cast<float>(x) + 0.5f, static_cast<float>(height - y) - 0.5f)) image.At(x, y) = 0xff804020;
    }
  }
  return image;
}

bool InBand(const baked::InkBand& band, float x, float y) {
  if (y < band.bottom || y > band.top) return false;
  const float up = (y - band.bottom) / static_cast<float>(band.top - band.bottom);
  const float left = band.bottomLeft + (band.topLeft - band.bottomLeft) * up;
  const float right = band.bottomRight + (band.topRight - band.bottomRight) * up;
  return x >= left && x <= right;
}

/// Every point that filtering can colour from an inked texel, on a grid finer than a texel, lies in a band.
int PointsLeftOut(const Bitmap& image, const std::vector<baked::InkBand>& bands, int reach) {
  int missed = 0;
  for (int row = 0; row < image.height; ++row) {
    for (int x = 0; x < image.width; ++x) {
      if (image.At(x, row) == 0) continue;
      const int y = image.height - 1 - row;
      for (float py = static_cast<float>(y - reach); py <= static_cast<float>(y + 1 + reach); py += 0.25f) {
        for (float px = static_cast<float>(x - reach); px <= static_cast<float>(x + 1 + reach); px += 0.25f) {
          if (px < 0 || py < 0 || px > static_cast<float>(image.width) || py > static_cast<float>(image.height))
            continue;
          missed += std::ranges::none_of(bands, [&](const baked::InkBand& band) { return InBand(band, px, py); });
        }
      }
    }
  }
  return missed;
}

TEST(InkBandsTest, HoldAllThatFilteringReachesAndLeaveOutTheClear) {
  const auto disc = [](float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) < r; };
  };
  const struct {
    const char* shape;
    Bitmap image;
    float mostKept;
  } cases[] = {
      {"disc", Painted(200, 200, disc(100, 100, 99)), 0.9f},
      {"ring", Painted(200, 200, [](float x, float y) { return std::abs(std::hypot(x - 100, y - 100) - 90) < 6; }),
       0.5f},
      {"ball on a leaning stick",
       Painted(160, 120,
               [&](float x, float y) { return disc(130, 90, 22)(x, y) || std::abs((y - 10) - 0.55f * (x - 10)) < 4; }),
       0.8f},
      {"sparks", Painted(300, 100, [](float x, float y) { return std::fmod(x, 37) < 3 && std::fmod(y, 29) < 3; }), 1},
      // Its sides lean so far that, carried to the ends of a band, they would pass the image's other edge.
      {"long low streak", Painted(240, 120, [](float x, float y) { return std::abs(y - (100 - 0.4f * x)) < 1.5f; }),
       0.5f},
  };
  for (const auto& [shape, image, mostKept] : cases) {
    SCOPED_TRACE(shape);
    for (int level = 0; level < baked::kCutLevels; ++level) {
      SCOPED_TRACE(level);
      const std::vector<baked::InkBand> bands = InkBands(image, /*tiled=*/false, InkReach(level));
      EXPECT_EQ(PointsLeftOut(image, bands, InkReach(level)), 0);
      for (const baked::InkBand& band : bands) {
        EXPECT_THAT((std::array{band.bottomLeft, band.topLeft, band.bottomRight, band.topRight}),
                    testing::Each(testing::Le(image.width)));
      }
    }
    // The coarsest copy's bands leave out least.
    const std::vector<baked::InkBand> bands = InkBands(image, /*tiled=*/false, InkReach(baked::kCutLevels - 1));
    if (mostKept < 1) {
      float kept = 0;
      for (const baked::InkBand& band : bands) kept += band.Area();
      EXPECT_LT(kept, mostKept * static_cast<float>(image.width * image.height));
    }
  }
}

TEST(InkBandsTest, ReachAcrossTheEdgesOfTiledArt) {
  // Ink at the right edge is read by filtering at the left edge of the copy beside it.
  const Bitmap image = Painted(300, 40, [](float x, float) { return x > 296 || (x > 100 && x < 104); });
  const int reach = InkReach(baked::kCutLevels - 1);
  const std::vector<baked::InkBand> bands = InkBands(image, /*tiled=*/true, reach);
  ASSERT_FALSE(bands.empty());
  EXPECT_TRUE(std::ranges::any_of(bands, [](const baked::InkBand& band) { return InBand(band, 1, 20); }));
  EXPECT_EQ(PointsLeftOut(image, bands, reach), 0);
}

TEST(InkBandsTest, LeaveSmallAndFullArtWhole) {
  EXPECT_THAT(InkBands(Painted(20, 20, [](float, float) { return true; }), false, 1), testing::IsEmpty());
  EXPECT_THAT(InkBands(Painted(200, 200, [](float x, float) { return x > 2; }), false, 1), testing::IsEmpty());
}

}  // namespace
}  // namespace ww::bake
