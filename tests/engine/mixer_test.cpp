#include "engine/audio/mixer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <gtest/gtest.h>

namespace ww {
namespace {

using Samples = std::vector<std::int16_t>;

Samples Mix(Mixer& mixer, size_t frames = 2000) {
  Samples stream(2 * frames);
  mixer.MixInto(stream);
  return stream;
}

TEST(Mixer, ABusyMixIsCappedAndKeepsItsShape) {
  Samples tone(Mixer::kSampleRate);
  for (size_t index = 0; index < tone.size(); ++index) {
    tone[index] = static_cast<std::int16_t>(30000 * std::sin(0.05 * static_cast<double>(index)));
  }
  const std::vector<Samples> sounds(40, tone);
  Mixer mixer;
  for (const Samples& sound : sounds) mixer.Start({.samples = sound, .volume = 1.8f});
  EXPECT_EQ(mixer.VoiceCount(), Mixer::kMostVoices);

  Mix(mixer);
  const Samples stream = Mix(mixer);
  const int peak = std::ranges::max(stream);
  EXPECT_GT(peak, 28000);
  EXPECT_LT(peak, 32767);
  // A clipped sine would spend most of its time at the top.
  EXPECT_LT(std::ranges::count_if(stream, [&](int sample) { return std::abs(sample) > 0.9 * peak; }), 1800);
}

TEST(Mixer, ARapidSoundDoesNotPileUp) {
  const Samples shot(Mixer::kSampleRate, 1000);
  Mixer mixer;
  for (int copy = 0; copy < 5; ++copy) mixer.Start({.samples = shot});
  EXPECT_EQ(mixer.VoiceCount(), 1);
  for (int copy = 0; copy < 10; ++copy) {
    Mix(mixer);
    mixer.Start({.samples = shot});
  }
  EXPECT_EQ(mixer.VoiceCount(), Mixer::kMostCopies);
}

// A hit asked for on every step, as inside a beam, is heard as separate hits, not as a tone at the rate of the steps.
TEST(Mixer, ASoundAskedForOnEveryStepIsHeardAtMostFifteenTimesASecond) {
  Samples hit(Mixer::kSampleRate / 5);
  std::fill_n(hit.begin(), 10, 10000);
  constexpr size_t kFramesPerStep = Mixer::kSampleRate / 60;
  Mixer mixer;
  int heard = 0;
  for (int step = 0; step < 60; ++step) {
    mixer.Start({.samples = hit});
    // A voice starts with the next stream, so a heard start is a click at its front.
    heard += Mix(mixer, kFramesPerStep).front() > 3000;
  }
  EXPECT_LE(heard, 15);
  EXPECT_GE(heard, 12);
}

// More beams than there are voices switch on together, each humming through its own source, and one a little later.
TEST(Mixer, HeldCopiesInStepSoundAsOneWhileAnyPlays) {
  const Samples hum(Mixer::kSampleRate, 2000);
  const Samples shot(Mixer::kSampleRate, 3000);
  const std::array<int, 2 * Mixer::kMostVoices> owners{};
  const int later = 0;
  Mixer mixer;
  for (const int& owner : owners) mixer.Start({.samples = hum, .owner = &owner, .isOneShot = false});
  mixer.Start({.samples = hum, .owner = &later, .isOneShot = false, .position = 100});
  mixer.Start({.samples = shot});
  EXPECT_EQ(mixer.VoiceCount(), 3);
  const int all = Mix(mixer).back();
  EXPECT_NEAR(all, 0.7 * (2000 + 2000 + 3000), 2);

  for (const int& owner : owners) {
    EXPECT_EQ(Mix(mixer, 500).back(), all);
    mixer.Stop(&owner, false);
  }
  EXPECT_NEAR(Mix(mixer).back(), 0.7 * (2000 + 3000), 2);
}

TEST(Mixer, ALoopPlaysOnWhileMutedUntilItsOwnerStopsIt) {
  const Samples hum(100, 1000);
  const int owner = 0;
  Mixer mixer;
  mixer.Start({.samples = hum, .owner = &owner, .isOneShot = false, .loops = true});
  mixer.Adjust(&owner, 0, true);
  EXPECT_EQ(Mix(mixer).back(), 0);
  mixer.Adjust(&owner, 1, true);
  EXPECT_GT(Mix(mixer).back(), 0);

  mixer.Stop(&owner, false);
  const Samples fade = Mix(mixer);
  EXPECT_GT(fade.front(), 0);
  EXPECT_EQ(fade.back(), 0);
}

int LargestStep(const Samples& stream) {
  int largest = 0;
  for (size_t index = 2; index < stream.size(); ++index)
    largest = std::max(largest, std::abs(stream[index] - stream[index - 2]));
  return largest;
}

Samples MixMusic(Mixer& mixer, std::int16_t level, size_t frames) {
  Samples stream(2 * frames, level);
  mixer.MixInto(stream);
  return stream;
}

// A flat signal is the worst case for a cut: a step from full to nothing in one sample, with no music of its own.
TEST(Mixer, MusicChangesAndVolumesGlideInsteadOfJumping) {
  constexpr std::int16_t kLoud = 20000;
  const int heard = static_cast<int>(0.7 * kLoud);
  Mixer mixer;
  Samples heardMusic = MixMusic(mixer, kLoud, 3000);
  EXPECT_EQ(heardMusic[2 * Mixer::kMusicLagFrames - 1], 0);
  EXPECT_EQ(heardMusic.back(), heard);

  // To another piece at half the volume, then to none.
  mixer.CutMusic(0.5f);
  const Samples change = MixMusic(mixer, -kLoud, 3000);
  EXPECT_LT(LargestStep(change), 50);
  EXPECT_NEAR(change[2 * Mixer::kMusicLagFrames - 2], 0, 20);
  EXPECT_EQ(change.back(), -heard / 2);
  mixer.CutMusic(0);
  const Samples stop = MixMusic(mixer, kLoud, 3000);
  EXPECT_LT(LargestStep(stop), 50);
  EXPECT_EQ(stop.back(), 0);

  // Muted and back.
  mixer.CutMusic(1);
  MixMusic(mixer, kLoud, 3000);
  mixer.SetMusicGain(0);
  const Samples muted = MixMusic(mixer, kLoud, 3000);
  mixer.SetMusicGain(1);
  const Samples unmuted = MixMusic(mixer, kLoud, 3000);
  EXPECT_LT(std::max(LargestStep(muted), LargestStep(unmuted)), 50);
  EXPECT_EQ(muted.back(), 0);
  EXPECT_EQ(unmuted.back(), heard);
}

}  // namespace
}  // namespace ww
