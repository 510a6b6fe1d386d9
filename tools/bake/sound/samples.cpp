/*
 * Does the arithmetic on samples in memory and carries them to and from sox. Each trip to sox has
 * a Workbench of its own: samples are laid there as bare floats, sox writes "out" beside them, and
 * the result is read back before the folder goes. The arithmetic mostly works in place.
 */
#include "sound/samples.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "files.h"

namespace ww::bake {
namespace {

const std::string kRate = std::to_string(kSampleRate);

/// Sox's saws and squares are not band-limited. Made at twice the rate, they alias far less.
const Words kSilence = {"-r", std::to_string(2 * kSampleRate), "-c", "1", "-n"};

// Bare floats have no header, so sox must be told rate and channels each time.
Words BareFloats(const std::string& path, int channels) {
  return {"-t", "f32", "-r", kRate, "-c", std::to_string(channels), path};
}

// Writes the samples to the bench and returns the words that name them as sox's input.
Words Lay(const Workbench& bench, const Samples& samples, int channels) {
  const std::string path = bench.PathOf("in");
  WriteFile(path, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
  return BareFloats(path, channels);
}

// The groups are joined in the order given, which must be sox's own: input, output, then effects.
void RunSox(const Workbench& bench, std::initializer_list<Words> arguments) {
  Words command = {SOX, "-R", "-D", "-V1"};  // The same noise every time, no dither, and only failures printed.
  for (const Words& words : arguments) command.insert(command.end(), words.begin(), words.end());
  bench.Run(command);
}

std::string Encode(const Samples& samples, int channels, const Words& format) {
  const Workbench bench;
  RunSox(bench, {Lay(bench, samples, channels), format, {bench.PathOf("out")}});
  return ReadFile(bench.PathOf("out"));
}

}  // namespace

size_t FrameCount(double seconds) { return std::lround(seconds * kSampleRate); }

// For amplitude, not power: -20 gives 0.1 and 20 gives 10.
float FromDecibels(float decibels) { return std::pow(10.0f, decibels / 20); }

float Peak(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

float RootMeanSquare(std::span<const float> samples) {
  // The 0.0 makes the sum a double, so long pieces keep their precision. No samples would give
  // NaN.
  return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size());
}

void Amplify(std::span<float> samples, float gain) {
  for (float& sample : samples) sample *= gain;
}

void FadeOut(std::span<float> samples) {
  // Four samples are multiplied by 0.75, 0.5, 0.25 and 0.
  for (size_t index = 0; index < samples.size(); ++index) samples[index] *= 1 - (index + 1.0f) / samples.size();
}

// Samples up to 0.6 stay as they are. Above that the curve starts with the same slope, so there is
// no kink, and flattens towards 0.9: 0.9 itself becomes about 0.83.
void SoftenPeaks(std::span<float> samples) {
  constexpr float kKnee = 0.6f;
  constexpr float kRoom = 0.3f;
  for (float& sample : samples) {
    const float excess = std::abs(sample) - kKnee;
    if (excess > 0) sample = std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
  }
}

// A first-order high-pass filter, run over each channel by itself. The silence added at the end
// gives its output time to sink back to zero; after a quarter of a second less than a thousandth
// of it is left.
void RemoveOffset(Samples& samples, int channels) {
  constexpr double kCutoffHertz = 5;
  constexpr double kTailSeconds = 0.25;
  const double keep = std::exp(-2 * std::numbers::pi * kCutoffHertz / kSampleRate);
  samples.resize(samples.size() + channels * FrameCount(kTailSeconds));
  for (int channel = 0; channel < channels; ++channel) {
    double lastIn = 0;
    double lastOut = 0;
    for (size_t index = channel; index < samples.size(); index += channels) {
      lastOut = samples[index] - lastIn + keep * lastOut;
      // The input must be kept before the next line overwrites it.
      lastIn = samples[index];
      samples[index] = static_cast<float>(lastOut);
    }
  }
}

Samples ReadSamples(const std::string& path) {
  const std::string bytes = ReadFile(path);
  // Bytes at the end that do not fill a float are dropped.
  Samples samples(bytes.size() / sizeof(float));
  std::copy_n(bytes.data(), samples.size() * sizeof(float), reinterpret_cast<char*>(samples.data()));
  return samples;
}

// The closing "trim" applies to every sound, so whatever lasts longer than 120 seconds is cut
// there.
Samples ApplyEffects(const Samples& samples, const Words& effects) {
  const Workbench bench;
  // Sox takes every word for a file name until it meets an effect, so one that does nothing goes first. The last ends
  // a layer that would never end.
  RunSox(bench, {samples.empty() ? kSilence : Lay(bench, samples, 1),
                 BareFloats(bench.PathOf("out"), 1),
                 {"gain", "0"},
                 effects,
                 {"trim", "0", "120"}});
  return ReadSamples(bench.PathOf("out"));
}

std::string EncodeMonoWav(const Samples& samples) {
  return Encode(samples, 1, {"-t", "wav", "-e", "signed", "-b", "16"});
}

std::string EncodeStereoOgg(Samples samples) {
  for (;;) {
    std::string ogg = Encode(samples, 2, {"-t", "ogg", "-C", "4"});
    const float peak = Peak(DecodeStereoOgg(ogg));
    if (peak <= kHighestPeak) return ogg;
    // Aims one percent below the limit, so that the next encoding's error is unlikely to need
    // another round. The gain goes on the unencoded samples, so losses do not pile up.
    Amplify(samples, 0.99f * kHighestPeak / peak);
  }
}

Samples DecodeStereoOgg(const std::string& ogg) {
  const Workbench bench;
  // No format is given to sox for this file, so it goes by the ending of the name.
  const std::string path = bench.PathOf("in.ogg");
  WriteFile(path, ogg);
  RunSox(bench, {{path}, BareFloats(bench.PathOf("out"), 2)});
  return ReadSamples(bench.PathOf("out"));
}

}  // namespace ww::bake
