#include "engine/audio/audio_device.h"

#include <numeric>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/log.h"
#include "engine/base/math.h"

namespace ww {
namespace {

/// 12 ms.
constexpr int kBufferFrames = 512;

[[noreturn]] void FailToRead(const AudioClip& clip) { throw DataError(Format("{}: {}", clip.path, SDL_GetError())); }

}  // namespace

struct AudioDevice::Music {
  Music(const AudioClip& clip, const Mixer::Voice& voice, float fromSeconds)
      : voice(voice), stream(Mix_LoadMUS(clip.path.c_str()), Mix_FreeMusic) {
    if (!stream) FailToRead(clip);
    SetGain(voice.ownerGain);
    Mix_FadeInMusicPos(stream.get(), voice.loops ? -1 : 1, fromSeconds > 0 ? kResumeMilliseconds : 0, fromSeconds);
  }

  void SetGain(float gain) const {
    const auto level = static_cast<int>(Clamp01(gain * voice.volume) * MIX_MAX_VOLUME);
    if (level != Mix_VolumeMusic(-1)) Mix_VolumeMusic(level);
  }

  static constexpr int kResumeMilliseconds = 120;

  Mixer::Voice voice;
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream;
};

AudioDevice::AudioDevice() {
  if (Mix_OpenAudioDevice(Mixer::kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
    LogWarning("Playing without sound: {}", Mix_GetError());
    return;
  }
  Mix_SetPostMix(Fill, this);
  current = this;
}

AudioDevice::~AudioDevice() {
  if (current != this) return;
  current = nullptr;
  Mix_SetPostMix(nullptr, nullptr);
  music.reset();
  Mix_CloseAudio();
  Mix_Quit();
}

void AudioDevice::Fill(void* device, std::uint8_t* stream, int bytes) {
  auto& self = *static_cast<AudioDevice*>(device);
  const std::scoped_lock lock(self.mutex);
  self.mixer.MixInto({reinterpret_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t)});
}

std::span<const std::int16_t> AudioDevice::SamplesOf(const AudioClip& clip) {
  std::vector<std::int16_t>& samples = effects[&clip];
  if (samples.empty()) {
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(clip.path.c_str()), Mix_FreeChunk);
    if (!chunk) FailToRead(clip);
    const std::span stereo(reinterpret_cast<const std::int16_t*>(chunk->abuf), chunk->alen / sizeof(std::int16_t));
    samples.resize(stereo.size() / 2);
    for (size_t index = 0; index < samples.size(); ++index)
      samples[index] = std::midpoint(stereo[2 * index], stereo[2 * index + 1]);
  }
  return samples;
}

void AudioDevice::Start(const AudioClip& clip, Mixer::Voice voice, float fromSeconds) {
  if (clip.isMusic) {
    music.reset();
    music = std::make_unique<Music>(clip, voice, fromSeconds);
    return;
  }
  voice.samples = SamplesOf(clip);
  voice.position = static_cast<size_t>(fromSeconds * Mixer::kSampleRate);
  const std::scoped_lock lock(mutex);
  mixer.Start(voice);
}

void AudioDevice::Adjust(const void* owner, float gain, bool loops) {
  if (music && music->voice.owner == owner) music->SetGain(gain);
  const std::scoped_lock lock(mutex);
  mixer.Adjust(owner, gain, loops);
}

void AudioDevice::Stop(const void* owner, bool oneShotsToo) {
  if (music && music->voice.owner == owner && (oneShotsToo || !music->voice.isOneShot)) music.reset();
  const std::scoped_lock lock(mutex);
  mixer.Stop(owner, oneShotsToo);
}

}  // namespace ww
