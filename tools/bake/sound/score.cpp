/*
 * Turns a score in ABC notation into sound: abc2midi makes a MIDI file, whose timing gives the
 * exact length, and FluidSynth plays it into bare floats. Perform does this in one Workbench and
 * returns the sound with its ring. BakeMusic then cuts it to length, loops or fades it, sets its
 * loudness and encodes it.
 */
#include "sound/score.h"

#include <algorithm>
#include <regex>
#include <sstream>

#include "files.h"
#include "job.h"
#include "sound/midi.h"

namespace ww::bake {
namespace {

constexpr int kStereo = 2;
/// Decibels below full scale, on average.
constexpr float kUsualLoudness = -16;
constexpr double kJingleFadeSeconds = 0.25;

constexpr const char* kSynthesizerSettings[] = {
    "synth.dynamic-sample-loading=1",  // Unpacks only the instruments that the tune uses.
    "synth.lock-memory=0",
    "synth.chorus.active=0",  // It makes a few instruments four times as loud as the rest.
    "synth.reverb.room-size=0.6",
    "synth.reverb.damp=0.35",
    "synth.reverb.width=0.9",
    "synth.reverb.level=0.6",
};

std::string ToMidi(const Workbench& bench, const std::string& score) {
  const std::string source = bench.PathOf("tune.abc");
  const std::string midi = bench.PathOf("tune.mid");
  WriteFile(source, score);
  // The complaints are picked out of what the program prints, because warnings count as mistakes
  // here even when it ends well.
  std::istringstream printed(bench.Run({ABC2MIDI, source, "-o", midi}));
  std::string complaints;
  for (std::string line; std::getline(printed, line);) {
    if (line.starts_with("Error") || line.starts_with("Warning")) complaints += line + '\n';
  }
  if (!complaints.empty()) throw SourceError(complaints);
  if (!std::filesystem::exists(midi)) throw SourceError("holds no tune");
  return midi;
}

// 16 beats at 0.5 seconds make 8 seconds. That product holds only for a single tempo, so a second
// one is refused.
double LengthOf(const MidiTiming& timing) {
  if (timing.beats == 0) throw SourceError("has not a beat of music");
  if (timing.tempos.size() != 1) throw SourceError("must keep one tempo");
  return timing.beats * timing.tempos.front();
}

Samples Synthesize(const Workbench& bench, const std::string& midi) {
  const std::string output = bench.PathOf("tune.raw");
  Words command = {FLUIDSYNTH, "-niq", "-f", "/dev/null", "-T", "raw", "-O", "float", "-F", output};
  for (const char* setting : kSynthesizerSettings) command.insert(command.end(), {"-o", setting});
  command.insert(command.end(), {"-r", std::to_string(kSampleRate), SOUND_FONT, midi});
  bench.Run(command);
  Samples samples = ReadSamples(output);
  // Checked before the loudness is set, which would otherwise divide by zero.
  if (Peak(samples) == 0) throw SourceError("makes no sound");
  RemoveOffset(samples, kStereo);
  return samples;
}

// Takes the first "%%loudness" line after the score's first line; without one, the usual level
// holds.
float LoudnessOf(const std::string& score) {
  std::smatch match;
  if (!std::regex_search(score, match, std::regex("\n%%loudness *(.*)"))) return kUsualLoudness;
  if (!std::regex_match(match.str(1), std::regex(R"(-\d+(\.\d+)?\s*(%.*)?)"))) {
    throw SourceError("%%loudness takes a negative number of decibels");
  }
  // Reads the leading number and ignores a comment after it: "-14.5 % soft" gives -14.5.
  return std::stof(match.str(1));
}

}  // namespace

Performance Perform(const std::string& score) {
  const Workbench bench;
  const std::string midi = ToMidi(bench, score);
  // The length comes from the notes, not from the samples, which ring on for longer. Mistakes in
  // the timing also show before the tune is synthesized.
  const double seconds = LengthOf(ReadMidiTiming(ReadFile(midi)));
  return {Synthesize(bench, midi), seconds};
}

std::string BakeMusic(const std::string& score) {
  const float loudness = LoudnessOf(score);
  const auto [played, seconds] = Perform(score);
  Samples music = played;
  // Cuts off the ring, or adds silence if the sound is shorter. `played` keeps the whole for the
  // loop below.
  music.resize(kStereo * FrameCount(seconds));
  if (score.find("\nR:jingle") != std::string::npos) {
    FadeOut(std::span(music).last(std::min(music.size(), kStereo * FrameCount(kJingleFadeSeconds))));
  } else {
    // What rings on after the last bar sounds under the first, just as if the players had gone round again.
    for (size_t index = music.size(); index < played.size(); ++index) music[index % music.size()] += played[index];
  }
  // Measured after the ring is folded in, since that adds to the loudness.
  Amplify(music, FromDecibels(loudness) / RootMeanSquare(music));
  SoftenPeaks(music);
  return EncodeStereoOgg(music);
}

}  // namespace ww::bake
