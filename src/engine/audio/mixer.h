#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace ww {

/// Adds sound effects to a stereo stream, and turns the whole down just enough that it never clips.
class Mixer {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kMostVoices = 24;
  static constexpr int kMostCopies = 4;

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

  /// Left and right samples in turn. The stream may already hold music.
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
};

}  // namespace ww
