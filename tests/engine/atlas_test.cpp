#include "engine/render/atlas.h"

#include <gtest/gtest.h>

#include "engine/assets/asset_library.h"
#include "engine/platform/screenshot.h"
#include "support/test_world.h"

namespace ww {
namespace {

class Crowding : public testing::Test, public TestWorld {
 protected:
  /// Pictures of a little more than a sheet in all.
  static std::vector<const PictureData*> Crowd() {
    std::vector<const PictureData*> crowd;
    float pixels = 0;
    for (const std::string& name : AssetLibrary::Current().SheetNames()) {
      for (const PictureData& picture : *AssetLibrary::Current().FindSheet(name)) {
        const float area = picture.PixelSize().x * picture.PixelSize().y;
        if (area < 100'000 || pixels > 4096 * 4096) continue;
        pixels += area;
        crowd.push_back(&picture);
      }
    }
    return crowd;
  }
};

TEST_F(Crowding, IsBorneForAMomentAndEarnsAnotherSheetIfItLasts) {
  DrawOffscreen(world);  // Starts GL.
  Atlas atlas;
  atlas.BeginFrame();
  const std::vector<const PictureData*> crowd = Crowd();
  const auto show = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      Step();
      atlas.BeginFrame();
      for (const PictureData* picture : crowd) atlas.RegionOf(*picture, picture->PixelSize());
    }
  };
  show(150);
  EXPECT_EQ(atlas.SheetCount(), 1);
  show(300);
  EXPECT_GT(atlas.SheetCount(), 1);
}

}  // namespace
}  // namespace ww
