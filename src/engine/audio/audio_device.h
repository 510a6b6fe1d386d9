#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/clips.h"
#include "engine/audio/mixer.h"
#include "engine/base/handle.h"

namespace ww {

/// The loudspeakers. While one is open, audio sources are heard through it; the simulation never reads from it.
/// There is one stream of music: the piece started last. The audio thread makes each change of music itself, between
/// two of its buffers, so that the mixer knows where the one piece ends and fades it out.
class AudioDevice {
 public:
  /// When the system has no usable device it says so in the log, and `Current` stays null.
  AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  static AudioDevice* Current() { return current; }

  /// The clip supplies the voice's samples.
  void Start(const AudioClip& clip, Mixer::Voice voice, float fromSeconds = 0);
  void Adjust(const void* owner, float gain, bool loops);
  void Stop(const void* owner, bool oneShotsToo);

 private:
  struct Effect;
  struct Music;

  static inline AudioDevice* current = nullptr;

  /// For the audio thread to make, after the buffer that it has just filled.
  struct MusicChange {
    /// None when the music stops.
    const Music* next = nullptr;
    float gain = 0;
    bool isDue = false;
  };

  static void Fill(void* device, std::uint8_t* stream, int bytes);
  std::span<const std::int16_t> SamplesOf(const AudioClip& clip);
  void DropSilentLeftOvers();
  /// Of the music asked for, which may be none.
  void ChangeMusic(std::unique_ptr<Music> next);
  void MakeMusicChange();

  /// Each is mapped when it is first played in a scene.
  std::map<const AudioClip*, std::unique_ptr<Effect>> effects;
  Lifeline scene;
  bool hasLeftOvers = false;
  /// The piece asked for last. Those before it are kept until the audio thread has left them.
  std::unique_ptr<Music> music;
  std::vector<std::unique_ptr<Music>> pastMusic;
  /// Guards these and the mixer, which the audio thread runs.
  std::mutex mutex;
  MusicChange musicChange;
  Mixer mixer;
};

}  // namespace ww
