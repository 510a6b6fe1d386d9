/*
 * Checks how an Atlas finds room for art and how much of it is loaded in one frame. Most tests run
 * an atlas through the cycle of a world step, BeginFrame, requests and EndFrame, and compare its
 * regions with those of a second atlas that stays in its first frame and so gives the finished
 * result. The art comes from the current asset library, so the tests measure its size and assert
 * that there is enough of it.
 */
#include "engine/render/atlas.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/assets/asset_library.h"
#include "engine/platform/screenshot.h"
#include "support/test_world.h"

namespace ww {
namespace {

/// What docs/rendering.md promises a running scene.
constexpr std::ptrdiff_t kBytesPerFrame = 3 << 19;

/// Pictures of a little more than a sheet in all.
std::vector<const PictureData*> Crowd() {
  std::vector<const PictureData*> crowd;
  float pixels = 0;
  for (const std::string& name : AssetLibrary::Current().SheetNames()) {
    for (const PictureData& picture : *AssetLibrary::Current().FindSheet(name)) {
      const float area = picture.PixelSize().x * picture.PixelSize().y;
      // The sum is tested before a picture is added, so it ends above 4096 * 4096 = 16,777,216
      // pixels by no more than the last picture's area, provided the library holds enough large
      // pictures.
      if (area < 100'000 || pixels > 4096 * 4096) continue;
      pixels += area;
      crowd.push_back(&picture);
    }
  }
  return crowd;
}

/// Has GL started before any atlas is made, since an atlas needs a current context for all its life.
struct WithGl : TestWorld {
  WithGl() { DrawOffscreen(world); }
};

/// Ends with GL as it began.
class NoContext : public testing::Test, public WithGl {
 protected:
  // WithGl has already drawn, and the members below have read the current window and context
  // before this body runs, so both are known when the context is let go.
  NoContext() { SDL_GL_MakeCurrent(window, nullptr); }
  // Runs before the destructors of the bases, so the context is current again while the world is
  // taken down.
  ~NoContext() override { SDL_GL_MakeCurrent(window, context); }

  SDL_Window* window = SDL_GL_GetCurrentWindow();
  SDL_GLContext context = SDL_GL_GetCurrentContext();
};

TEST_F(NoContext, NoAtlasIsMadeWithoutATextureToHoldItsArt) { EXPECT_THROW(Atlas{}, std::runtime_error); }

class Crowding : public testing::Test, public WithGl {};

TEST_F(Crowding, IsBorneForAMomentAndEarnsAnotherSheetIfItLasts) {
  Atlas atlas;
  atlas.BeginFrame();
  const std::vector<const PictureData*> crowd = Crowd();
  const auto show = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      Step();
      atlas.BeginFrame();
      // The whole crowd is asked for in each frame, so none of it falls out of use and makes room
      // for the rest.
      for (const PictureData* picture : crowd) atlas.RegionOf(*picture, picture->PixelSize());
    }
  };
  // After 150 crowded frames there must still be one sheet; 300 more, 450 in all, must have
  // brought another.
  show(150);
  EXPECT_EQ(atlas.SheetCount(), 1);
  show(300);
  EXPECT_GT(atlas.SheetCount(), 1);
}

class Loading : public testing::Test, public WithGl {
 protected:
  Loading() { atlas.BeginFrame(); }

  // Goes through the whole library and keeps the first of equally large pictures. At least one
  // picture must exist, since the result is dereferenced without a check.
  static const PictureData& Largest() {
    const PictureData* largest = nullptr;
    const auto area = [](const PictureData& picture) { return picture.PixelSize().x * picture.PixelSize().y; };
    for (const std::string& name : AssetLibrary::Current().SheetNames()) {
      for (const PictureData& picture : *AssetLibrary::Current().FindSheet(name)) {
        if (!largest || area(picture) > area(*largest)) largest = &picture;
      }
    }
    return *largest;
  }

  /// A running frame, which asks for what `draw` does.
  void Frame(const std::function<void()>& draw) {
    Step();
    atlas.BeginFrame();
    draw();
    atlas.EndFrame();
  }

  // As members, both atlases are made after the WithGl base and destroyed before it.
  Atlas atlas;
  /// Whatever it is asked for is whole, as in a scene's first frame.
  Atlas unhurried;
};

TEST_F(Loading, ALargePictureIsUnpackedOverSeveralFramesAndDrawnCoarserMeanwhile) {
  const PictureData& picture = Largest();
  const std::ptrdiff_t bytes = std::ptrdiff_t{baked::FrameSide(picture.image.width, 0)} *
                               baked::FrameSide(picture.image.height, 0) * Bitmap::kChannels;
  // Two budgets are 3,145,728 bytes. A picture above that cannot be loaded within one frame, so
  // the loop below has something to watch.
  ASSERT_GT(bytes, 2 * kBytesPerFrame);
  unhurried.BeginFrame();
  const Vec2 whole = unhurried.RegionOf(picture, picture.PixelSize()).span;

  Vec2 span;
  const auto draw = [&] { span = atlas.RegionOf(picture, picture.PixelSize()).span; };
  int frames = 0;
  for (; span != whole && frames < 60; ++frames) {
    Frame(draw);
    EXPECT_LE(atlas.LoadedBytes(), kBytesPerFrame) << "frame " << frames;
    if (span != whole) {
      // Until the whole picture is there, a copy of at most half the width is drawn. Only lengths
      // are compared, so the sign of a span does not matter.
      EXPECT_LE(std::abs(span.x), std::abs(whole.x) / 2) << "frame " << frames;
    }
  }
  EXPECT_GT(frames, 1);
  // On average a frame must load at least a quarter of its budget, 393,216 bytes. A picture of
  // 4,194,304 bytes could take 10 frames at most.
  EXPECT_LE(frames, bytes / (kBytesPerFrame / 4));
  Frame(draw);
  EXPECT_EQ(span, whole);
  EXPECT_EQ(atlas.LoadedBytes(), 0);
}

TEST_F(Loading, LargeLettersWithNoTimeLeftStandInAtAnotherSizeUntilTheirOwnAreThere) {
  std::vector<GlyphKey> letters;
  for (char32_t letter = U'A'; letter <= U'Z'; ++letter) letters.push_back({Font::kHeading, letter, 128, 40});
  unhurried.BeginFrame();
  std::vector<Atlas::Glyph> whole;
  whole.reserve(letters.size());
  for (const GlyphKey& key : letters) whole.push_back(unhurried.GlyphOf(key));

  int frames = 0;
  for (bool done = false; !done && frames < 60; ++frames) {
    done = true;
    Frame([&] {
      for (size_t index = 0; index < letters.size(); ++index) {
        const Atlas::Glyph glyph = atlas.GlyphOf(letters[index]);
        const Rect& own = whole[index].bounds;
        // A letter borrowed from another size must look the same on screen: its centre and its
        // height may each be off by a tenth of its own height.
        EXPECT_LT(Distance(glyph.bounds.Centre(), own.Centre()), 0.1f * own.Size().y) << frames;
        EXPECT_NEAR(glyph.bounds.Size().y, own.Size().y, 0.1f * own.Size().y) << frames;
        // The bounds nearly agree for a borrowed letter too, so only an equal span shows that the
        // letter's own raster is in use. One letter that differs keeps the loop going.
        done = done && glyph.region.span == whole[index].region.span;
      }
    });
  }
  EXPECT_GT(frames, 1);
  EXPECT_LT(frames, 30);
}

TEST_F(Loading, ArtForeseenInAFirstPictureIsWholeWhenFirstDrawnLongAfter) {
  const PictureData& picture = Largest();
  const Vec2 pixels = picture.PixelSize() / 3;
  unhurried.BeginFrame();
  const Vec2 whole = unhurried.RegionOf(picture, pixels).span;
  const ForeseenPicture art[] = {{&picture, pixels}};
  atlas.Foresee(art);
  // The constructor has only begun the first frame, so what is foreseen here is loaded at once and
  // may exceed the budget of a running frame.
  EXPECT_GT(atlas.LoadedBytes(), kBytesPerFrame);

  // Longer out of sight than anything else may stay while there is room.
  for (int frame = 0; frame < 400; ++frame) Frame([] {});
  Vec2 span;
  Frame([&] { span = atlas.RegionOf(picture, pixels).span; });
  EXPECT_EQ(span, whole);
  EXPECT_EQ(atlas.LoadedBytes(), 0);
}

TEST_F(Loading, ArtAheadTakesOnlyFreeRoomAndStopsShortOfFillingTheSheet) {
  const std::vector<const PictureData*> crowd = Crowd();
  // This picture gets its place before the others are foreseen, and must not lose it to them.
  const PictureData& shown = *crowd.back();
  std::vector<ForeseenPicture> art;
  art.reserve(crowd.size());
  for (const PictureData* picture : crowd) art.push_back({picture, picture->PixelSize()});
  atlas.RegionOf(shown, shown.PixelSize());
  atlas.Foresee(art);
  EXPECT_EQ(atlas.SheetCount(), 1);

  // What was shown stays, and what was left out is loaded when first seen, with room to spare.
  Frame([&] { atlas.RegionOf(shown, shown.PixelSize()); });
  EXPECT_EQ(atlas.LoadedBytes(), 0);
  std::ptrdiff_t loaded = 0;
  for (const PictureData* picture : crowd) {
    Frame([&] { atlas.RegionOf(*picture, picture->PixelSize()); });
    loaded += atlas.LoadedBytes();
  }
  // More than zero shows that Foresee left part of the crowd out, as it must when the crowd is
  // larger than a sheet.
  EXPECT_GT(loaded, 0);
  EXPECT_EQ(atlas.SheetCount(), 1);
}

TEST_F(Loading, ArtForeseenInARunningSceneTakesOnlyTheTimeThatFramesHaveLeft) {
  std::vector<ForeseenPicture> art;
  std::ptrdiff_t bytes = 0;
  for (const PictureData* picture : Crowd()) {
    // Each small enough for a frame's spare time at half its size.
    if (picture->PixelSize().x * picture->PixelSize().y > 500'000 || art.size() == 30) continue;
    art.push_back({picture, picture->PixelSize() / 2});
    bytes += std::ptrdiff_t{baked::FrameSide(picture->image.width, 1)} * baked::FrameSide(picture->image.height, 1) *
             Bitmap::kChannels;
  }
  ASSERT_GT(bytes, 2 * kBytesPerFrame);

  std::ptrdiff_t loaded = 0;
  for (int frame = 0; frame < 30; ++frame) {
    Frame([] {});
    // Comes after EndFrame, so it can use only what that frame left over. Calling it again with
    // the same list goes on with whatever is still to be loaded.
    atlas.Foresee(art);
    EXPECT_LE(atlas.LoadedBytes(), kBytesPerFrame) << "frame " << frame;
    loaded += atlas.LoadedBytes();
  }
  // The sums are exactly equal: each picture was loaded once, and none is left after 30 frames.
  EXPECT_EQ(loaded, bytes);
  Frame([&] {
    for (const ForeseenPicture& next : art) atlas.RegionOf(*next.picture, next.pixels);
  });
  EXPECT_EQ(atlas.LoadedBytes(), 0);
}

}  // namespace
}  // namespace ww
