/*
 * Plays clips in a real world built on the game's data and counts the player's callbacks. By
 * default the fixture starts a clip as soon as it reports itself prepared, so a test that only
 * calls Prepare still sees it play.
 */
#include <gtest/gtest.h>

#include "app/build_info.h"
#include "support/test_world.h"

namespace ww {
namespace {

class Video : public testing::Test, public Driver {
 protected:
  Video() {
    player.onPrepared = [this] { player.Play(); };
    player.onFirstFrame = [this] { ++firstFrames; };
    player.onEnd = [this] { ++ends; };
  }

  std::string Caption() const { return player.object.GetInChildren<Label>()->Text(); }

  Store store;
  // Takes a reference to store, which therefore has to be declared first.
  World world{{.dataDir = DefaultDataDir(), .bakedDir = WW_TEST_BAKED_DIR}, store};
  VideoPlayer& player = Box("Video").In(Canvas::Create("Canvas")).Stretch().With<VideoPlayer>().Get<VideoPlayer>();
  int firstFrames = 0;
  int ends = 0;
};

TEST_F(Video, PlaysItsShotsInTurnOnRealTimeAndEndsOnce) {
  // The clip must run on although scaled time stands still.
  SetTimeScale(0);
  player.Prepare("short_clip");
  EXPECT_FALSE(player.IsPlaying());
  // Samples the caption at 0.6, 1.2 and 1.8 seconds, the middle one between two captions.
  for (const char* caption : {"First: words", "", "Second"}) {
    Wait(0.6f);
    EXPECT_EQ(Caption(), caption);
  }
  EXPECT_EQ(ends, 0);
  Wait(3);
  EXPECT_EQ(firstFrames, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(world.Misses().empty());
}

TEST_F(Video, StartsInTheStepAfterItIsAskedToPlayAndNoSooner) {
  for (const bool askedAtOnce : {true, false}) {
    firstFrames = 0;
    // Replaces the fixture's callback, which would otherwise call Play in both cases.
    player.onPrepared = [this, askedAtOnce] {
      if (!askedAtOnce) player.Play();
    };
    player.Prepare("short_clip");
    if (askedAtOnce) player.Play();
    EXPECT_EQ(firstFrames, 0);
    Step();
    // When Play waits for onPrepared, that call comes during this step, so the first frame follows
    // one step later.
    EXPECT_EQ(firstFrames, askedAtOnce ? 1 : 0) << askedAtOnce;
    Step();
    EXPECT_EQ(firstFrames, 1) << askedAtOnce;
  }
}

TEST_F(Video, AnUnknownClipStillEnds) {
  player.Prepare("no_such_clip");
  Step(5);
  // Whoever waits for onEnd to move on is not left hanging by a missing clip; the miss is still
  // recorded.
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(world.Misses().empty());
}

}  // namespace
}  // namespace ww
