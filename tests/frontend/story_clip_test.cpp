/*
 * Plays each story clip unattended as a replay. The two waits run back to back, so a clip must
 * last beyond 20 seconds, end before 40 and miss no asset.
 */
#include <gtest/gtest.h>

#include "core/globals.h"
#include "frontend/video_player_scene_manager.h"
#include "support/test_game.h"

namespace ww {
namespace {

TEST(StoryClips, EachPlaysToItsEndInTwentyToFortySeconds) {
  for (StoryClip clip : {kIntroClip, kShotDownClip, kEndingClip}) {
    SCOPED_TRACE(clip);
    TestGame game({.preset = 32});
    globals.videoIndex = clip;
    game.EnterScene(kVideoScene);
    const auto hasEnded = [] { return ActiveScene() == kMapScene; };
    EXPECT_FALSE(game.WaitUntil(hasEnded, 20));
    EXPECT_TRUE(game.WaitUntil(hasEnded, 20));
    EXPECT_EQ(game.Misses(), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace ww
