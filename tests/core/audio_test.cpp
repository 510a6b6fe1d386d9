/*
 * Drives the audio manager inside a test game and reads its sources back: which of music and
 * jingle plays, whether it is muted, at what volume, and how many sources the looping sounds
 * share. Sounds go through the free functions, and a name without a sound shows up among the
 * game's misses.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/audio_manager.h"
#include "core/data/store_keys.h"
#include "support/test_game.h"

namespace ww {
namespace {

TEST(Music, AJingleInterruptsItAndIsSilentWhenMusicIsOff) {
  TestGame game({.stored = {{keys::kMusicState, 0}}});
  game.Relaunch();
  Audio().PlayMusic(Track::gamePlayMusic, false, 0.25f);
  Audio().PlayMusic(Track::berserk_mode_1, true, 1);
  game.Step();
  EXPECT_FALSE(Audio().MusicSource().IsPlaying());
  EXPECT_TRUE(Audio().JingleSource().IsPlaying());
  EXPECT_TRUE(Audio().JingleSource().mute);

  // The jingle is muted but still runs its full length, and the music comes back only once that
  // has passed.
  game.Wait(AudioSource::ClipLength("berserk_mode_1") + 0.1f);
  EXPECT_TRUE(Audio().MusicSource().IsPlaying());
}

TEST(Music, AskingForTheLoadedTrackLeavesItAsItIs) {
  TestGame game;
  Audio().PlayMusic(Track::shopMusic, false, 0.25f);
  Audio().PauseMusic();
  // The volume differs from the first request, so a restart would show either as a playing source
  // or as 1 instead of 0.25.
  Audio().PlayMusic(Track::shopMusic, false, 1);
  EXPECT_FALSE(Audio().MusicSource().IsPlaying());
  EXPECT_EQ(Audio().MusicSource().volume, 0.25f);
}

// As the pause menu's retry does: the mission's scene is loaded again, and asks for the track that is playing.
TEST(Music, ARetriedMissionUndoesAFadeAndKeepsTheVolumeOfItsTrack) {
  TestGame game({.mission = 1, .quiet = true});
  ASSERT_EQ(Audio().MusicSource().Clip(), "gamePlayMusic");
  Audio().SetMusicVolume(0);
  game.EnterMission(1);
  EXPECT_TRUE(Audio().MusicSource().IsPlaying());
  EXPECT_EQ(Audio().MusicSource().volume, kMusicVolume);
}

TEST(Sounds, LoopsReuseSilentSourcesWithoutStoppingEachOther) {
  TestGame game;
  for (int boost = 0; boost < 50; ++boost) {
    PlaySound(AudioType::Loop, "coinCollected");
    StopSound("coinCollected");
  }
  ASSERT_EQ(Audio().LoopSourceCount(), 2);

  PlaySound(AudioType::Loop, "victory");
  // The coin sound has stopped already, so stopping it again must not silence a source that
  // victory may have taken over.
  StopSound("coinCollected");
  EXPECT_TRUE(Audio().GetSoundEffect("victory")->source->IsPlaying());
}

TEST(Sounds, AnUnknownNameIsOnlyAMiss) {
  TestGame game;
  PlaySound(AudioType::Menu, "purr");
  StopSound("purr");
  EXPECT_THAT(game.Misses(), testing::ElementsAre("sound: purr"));
}

}  // namespace
}  // namespace ww
