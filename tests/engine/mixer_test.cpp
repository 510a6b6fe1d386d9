#include "engine/audio/mixer.h"

#include <algorithm>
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

}  // namespace
}  // namespace ww
