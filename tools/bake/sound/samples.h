#pragma once

#include <span>
#include <string>
#include <vector>

#include "sound/workbench.h"

namespace ww::bake {

/// Full scale is 1. In stereo, left and right come in turn.
using Samples = std::vector<float>;

inline constexpr int kSampleRate = 44100;

size_t FrameCount(double seconds);
float FromDecibels(float decibels);
float Peak(std::span<const float> samples);
float RootMeanSquare(std::span<const float> samples);
void Amplify(std::span<float> samples, float gain);
/// From full level at the first sample to silence at the last.
void FadeOut(std::span<float> samples);
/// Rounds off the few peaks that come near full scale, and leaves the rest as it is.
void SoftenPeaks(std::span<float> samples);
/// Takes away a steady offset from zero, which wastes headroom and thumps where it starts and stops: the waves of many
/// of the sound font's synthetic instruments lie well to one side. It lets through all that can be heard, and adds a
/// short tail of its own.
void RemoveOffset(Samples& samples, int channels);

/// Reads a file of bare floats.
Samples ReadSamples(const std::string& path);
/// Passes mono samples through sox's `effects`. Without samples, the effects start from endless silence.
Samples ApplyEffects(const Samples& samples, const Words& effects);
std::string EncodeMonoWav(const Samples& samples);
/// The encoding's error lifts the highest peaks a little, and may lift them beyond full scale, where the player's
/// decoder clips them: so the samples are turned down, if need be, until the file plays back under kHighestPeak.
std::string EncodeStereoOgg(Samples samples);
Samples DecodeStereoOgg(const std::string& ogg);

/// Half a decibel under full scale.
inline constexpr float kHighestPeak = 0.944f;

}  // namespace ww::bake
