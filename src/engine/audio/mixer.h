#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace ww {

/// Adds sound effects to a stereo stream of music, and turns the whole down just enough that it never clips.
class Mixer {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kMostVoices = 24;
  static constexpr int kMostCopies = 4;
  /// The music is heard this late, so that what was played of a piece before a change can still fade out: 40 ms.
  static constexpr size_t kMusicLagFrames = kSampleRate / 25;

  struct Voice {
    /// Mono. They must outlive the voice.
    std::span<const std::int16_t> samples;
    /// Whatever its source knows it by; may be null.
    const void* owner = nullptr;
    bool isOneShot = true;
    bool loops = false;
    float volume = 1;
    float ownerGain = 1;
    /// From -1, left only, to 1.
    float pan = 0;
    size_t position = 0;
  };

  /// A one-shot is not doubled within a fifteenth of a second of its last start: it plays on, as loud as the louder of
  /// the two. Beyond the limits above, the oldest gives way.
  void Start(const Voice& voice);
  void Adjust(const void* owner, float gain, bool loops);
  /// They fade out quickly, so as not to click.
  void Stop(const void* owner, bool oneShotsToo);
  /// Those that are heard or will be: copies in step with a louder one are not counted against the limits.
  int VoiceCount() const;
  bool IsReading(std::span<const std::int16_t> samples) const;

  /// The music in the streams from now on is another piece, or none. The last of the one before fades out over
  /// `kMusicLagFrames`, and the next comes in from silence at `gain`, as every change of music does.
  void CutMusic(float gain);
  /// Of the music in the streams. It glides there, as the effects' volumes do.
  void SetMusicGain(float gain);

  /// Left and right samples in turn. The stream may already hold music, which comes out `kMusicLagFrames` later.
  void MixInto(std::span<std::int16_t> stream);

 private:
  struct Playing : Voice {
    /// Glides towards the wanted gain.
    float gain = 0;
    bool stopping = false;
    /// False while a louder copy plays the same samples in step.
    bool isHeard = true;

    float Wanted() const;
  };

  bool IsMasked(const Playing& voice) const;
  /// False once it has ended.
  bool Render(Playing& voice);

  /// Oldest first.
  std::vector<Playing> voices;
  std::vector<float> sum;
  float limiterGain = 1;
  /// Left and right in turn, as it will be heard, from `nextMusic` on round to the frame just held.
  std::vector<float> heldMusic = std::vector<float>(2 * kMusicLagFrames);
  size_t nextMusic = 0;
  float musicGain = 1;
  float wantedMusicGain = 1;
};

}  // namespace ww
