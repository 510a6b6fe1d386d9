/*
 * Plays clips through an AudioSource in a test world to check when it counts as playing.
 */
#include <gmock/gmock.h>

#include "support/test_world.h"

namespace ww {
namespace {

constexpr std::string_view kTenSeconds = "berserk_mode_1";

class Source : public testing::Test, public TestWorld {
 protected:
  AudioSource& source = NewObject("Speaker").Add<AudioSource>();
};

TEST_F(Source, PlaysOnRealTimeAndGoesOnFromAPause) {
  SetTimeScale(0);
  source.SetClip(kTenSeconds);
  source.Play();
  Wait(6);
  source.Pause();
  Wait(6);
  source.Play();
  // The paused seconds do not count: 6 + 3.9 = 9.9 is just short of the clip's ten, and 0.2 more
  // makes 10.1.
  Wait(3.9f);
  EXPECT_TRUE(source.IsPlaying());
  Wait(0.2f);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Source, ALoopLastsUntilItsObjectIsHidden) {
  source.loop = true;
  source.SetClip(kTenSeconds);
  source.Play();
  // Two and a half times the clip's length, so it must have started over.
  Wait(25);
  EXPECT_TRUE(source.IsPlaying());
  source.object.SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Source, AnUnknownClipIsAMissAndNeverPlays) {
  source.SetClip("purr");
  source.Play();
  Step();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_THAT(world.Misses(), testing::ElementsAre("sound: purr"));
}

}  // namespace
}  // namespace ww
