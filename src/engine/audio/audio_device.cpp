#include "engine/audio/audio_device.h"

#include <bit>
#include <cstring>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/log.h"
#include "engine/base/mapped_file.h"
#include "engine/scene/services.h"

namespace ww {
namespace {

/// 12 ms.
constexpr int kBufferFrames = 512;

/// As the baker writes it, with the samples straight after.
struct WavHeader {
  bool SuitsMixer() const {
    return channels == 1 && sampleRate == Mixer::kSampleRate && sampleBits == 16 &&
           std::string_view(dataTag, sizeof dataTag) == "data";
  }

  char opening[22];
  std::uint16_t channels;
  std::uint32_t sampleRate;
  std::uint32_t bytesPerSecond;
  std::uint16_t bytesPerFrame;
  std::uint16_t sampleBits;
  char dataTag[4];
  std::uint32_t sampleBytes;
};
static_assert(sizeof(WavHeader) == 44 && std::endian::native == std::endian::little);

}  // namespace

/// Effects are baked in the mixer's own format, so it plays them from the file: the longest starts as soon as any.
struct AudioDevice::Effect {
  explicit Effect(const AudioClip& clip) : file(clip.path) {
    WavHeader header{};
    if (file.Bytes().size() >= sizeof header) std::memcpy(&header, file.Bytes().data(), sizeof header);
    if (!header.SuitsMixer() || header.sampleBytes > file.Bytes().size() - sizeof header) {
      throw DataError(Format("{}: is not whole, or not 16-bit mono at {} Hz", clip.path, Mixer::kSampleRate));
    }
    samples = {reinterpret_cast<const std::int16_t*>(file.Bytes().data() + sizeof header),
               header.sampleBytes / sizeof(std::int16_t)};
  }

  MappedFile file;
  std::span<const std::int16_t> samples;
  /// Still sounding when the scene changed, and not played since.
  bool isLeftOver = false;
};

struct AudioDevice::Music {
  Music(const AudioClip& clip, const Mixer::Voice& voice, float fromSeconds)
      : voice(voice), fromSeconds(fromSeconds), stream(Mix_LoadMUS(clip.path.c_str()), Mix_FreeMusic) {
    if (!stream) throw DataError(Format("{}: {}", clip.path, SDL_GetError()));
  }

  float Gain() const { return voice.ownerGain * voice.volume; }

  /// On the audio thread.
  void Play() const {
    Mix_FadeInMusicPos(stream.get(), voice.loops ? -1 : 1, fromSeconds > 0 ? kResumeMilliseconds : 0, fromSeconds);
  }

  static constexpr int kResumeMilliseconds = 120;

  Mixer::Voice voice;
  float fromSeconds;
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream;
};

AudioDevice::AudioDevice() {
  // As for the window: a tool that opens only this should simply die of a signal.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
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
  Mix_HaltMusic();
  music.reset();
  pastMusic.clear();
  Mix_CloseAudio();
  Mix_Quit();
}

void AudioDevice::Fill(void* device, std::uint8_t* stream, int bytes) {
  auto& self = *static_cast<AudioDevice*>(device);
  const std::scoped_lock lock(self.mutex);
  self.mixer.MixInto({reinterpret_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t)});
  if (self.musicChange.isDue) self.MakeMusicChange();
}

// Called back from the audio thread itself, the mixer's functions do not wait for it.
void AudioDevice::MakeMusicChange() {
  Mix_HaltMusic();
  if (musicChange.next) musicChange.next->Play();
  mixer.CutMusic(musicChange.gain);
  musicChange = {};
}

void AudioDevice::ChangeMusic(std::unique_ptr<Music> next) {
  std::vector<std::unique_ptr<Music>> left;
  {
    const std::scoped_lock lock(mutex);
    // The audio thread plays none of those before the piece that it changed to last.
    if (!musicChange.isDue) left = std::move(pastMusic);
    if (music) pastMusic.push_back(std::move(music));
    music = std::move(next);
    musicChange = {.next = music.get(), .gain = music ? music->Gain() : 0, .isDue = true};
  }
  // Freeing waits for the audio thread, which may be waiting for the lock.
  left.clear();
}

std::span<const std::int16_t> AudioDevice::SamplesOf(const AudioClip& clip) {
  if (!scene.IsAlive()) {
    scene = SceneOwner().Life();
    for (const auto& [_, effect] : effects) effect->isLeftOver = true;
    hasLeftOvers = !effects.empty();
  }
  // Those of the scene before go as soon as they fall silent, rather than with the next scene.
  if (hasLeftOvers) DropSilentLeftOvers();
  auto known = effects.find(&clip);
  if (known == effects.end()) known = effects.emplace(&clip, std::make_unique<Effect>(clip)).first;
  known->second->isLeftOver = false;
  return known->second->samples;
}

void AudioDevice::DropSilentLeftOvers() {
  const std::scoped_lock lock(mutex);
  std::erase_if(effects, [this](const auto& entry) {
    return entry.second->isLeftOver && !mixer.IsReading(entry.second->samples);
  });
  hasLeftOvers = std::ranges::any_of(effects, [](const auto& entry) { return entry.second->isLeftOver; });
}

void AudioDevice::Start(const AudioClip& clip, Mixer::Voice voice, float fromSeconds) {
  if (clip.isMusic) {
    ChangeMusic(std::make_unique<Music>(clip, voice, fromSeconds));
    return;
  }
  voice.samples = SamplesOf(clip);
  voice.position = static_cast<size_t>(fromSeconds * Mixer::kSampleRate);
  const std::scoped_lock lock(mutex);
  mixer.Start(voice);
}

void AudioDevice::Adjust(const void* owner, float gain, bool loops) {
  const std::scoped_lock lock(mutex);
  if (music && music->voice.owner == owner) {
    music->voice.ownerGain = gain;
    if (musicChange.isDue) {
      musicChange.gain = music->Gain();
    } else {
      mixer.SetMusicGain(music->Gain());
    }
  }
  mixer.Adjust(owner, gain, loops);
}

void AudioDevice::Stop(const void* owner, bool oneShotsToo) {
  if (music && music->voice.owner == owner && (oneShotsToo || !music->voice.isOneShot)) ChangeMusic(nullptr);
  const std::scoped_lock lock(mutex);
  mixer.Stop(owner, oneShotsToo);
}

}  // namespace ww
