/*
 * Mixes mono effects into a stereo stream that may already hold music. `MixInto` passes the music
 * through a ring that delays it, lets the voices add themselves on top in a float buffer, and has
 * a limiter scale the sum back to 16 bits. Stopping or adjusting a voice only changes flags and
 * target gains: the audible change, and the removal of ended voices, happen while rendering.
 */
#include "engine/audio/mixer.h"

#include <utility>

#include "engine/base/math.h"

namespace ww {
namespace {

/// Repeated faster than this, a sound is heard as a buzz at the rate of its repeats rather than as a rattle of hits.
constexpr size_t kLeastSamplesApart = Mixer::kSampleRate / 15;
// A full swing between 0 and 1 takes about 353 samples, or 8 ms.
constexpr float kGlidePerSample = 1 / (0.008f * Mixer::kSampleRate);
/// Music and one loud effect fit together without the limiter.
constexpr float kMasterGain = 0.7f;
constexpr float kCeiling = 0.95f * 32767;
constexpr float kRecoveryPerSample = 1 / (0.25f * Mixer::kSampleRate);

}  // namespace

void Mixer::Start(const Voice& voice) {
  if (voice.samples.empty()) return;
  const auto canYield = [](const Playing& other) { return other.isOneShot && !other.stopping; };
  const auto isCopy = [&](const Playing& other) {
    return voice.isOneShot && canYield(other) && other.samples.data() == voice.samples.data();
  };
  for (Playing& other : voices) {
    if (isCopy(other) && other.position < kLeastSamplesApart) {
      other.volume = std::max(other.volume, voice.volume);
      return;
    }
  }

  // A voice told to stop no longer counts as a copy but stays in the list until it has faded, so
  // the list can briefly exceed the limits.
  if (std::ranges::count_if(voices, isCopy) >= kMostCopies) {
    std::ranges::find_if(voices, isCopy)->stopping = true;
  } else if (VoiceCount() >= kMostVoices) {
    const auto oldest = std::ranges::find_if(voices, canYield);
    // Only one-shots give way: when none is left to stop, the new sound is dropped.
    if (oldest == voices.end()) return;
    oldest->stopping = true;
  }
  // A sound played from its beginning keeps its sharp attack; one joined midway glides up from 0,
  // as a jump would click.
  voices.push_back({voice, voice.position == 0 ? voice.volume * voice.ownerGain : 0});
}

void Mixer::Adjust(const void* owner, float gain, bool loops) {
  for (Playing& voice : voices) {
    if (voice.owner != owner) continue;
    voice.ownerGain = gain;
    voice.loops = loops && !voice.isOneShot;
  }
}

void Mixer::Stop(const void* owner, bool oneShotsToo) {
  for (Playing& voice : voices) voice.stopping |= voice.owner == owner && (oneShotsToo || !voice.isOneShot);
}

int Mixer::VoiceCount() const {
  return static_cast<int>(
      std::ranges::count_if(voices, [this](const Playing& voice) { return !voice.stopping && !IsMasked(voice); }));
}

// Fading voices count too, as they still read their samples.
bool Mixer::IsReading(std::span<const std::int16_t> samples) const {
  return std::ranges::any_of(voices, [&](const Playing& voice) { return voice.samples.data() == samples.data(); });
}

float Mixer::Playing::Wanted() const { return stopping ? 0 : volume * ownerGain; }

// Copies that read the same samples in step would add up to one sound many times over, as when several beams switch
// on together, each with its own source: only the loudest is heard, and another takes over when it stops.
bool Mixer::IsMasked(const Playing& voice) const {
  // Equal copies are told apart by address, so that exactly one of them is heard.
  return std::ranges::any_of(voices, [&](const Playing& other) {
    return other.samples.data() == voice.samples.data() && other.position == voice.position &&
           (other.Wanted() > voice.Wanted() || (other.Wanted() == voice.Wanted() && &other < &voice));
  });
}

bool Mixer::Render(Playing& voice) {
  const float wanted = voice.Wanted();
  const float left = Clamp01(1 - voice.pan);
  const float right = Clamp01(1 + voice.pan);
  for (size_t index = 0; index < sum.size(); index += 2) {
    if (voice.position >= voice.samples.size()) {
      if (!voice.loops) return false;
      voice.position = 0;
    }
    voice.gain = MoveTowards(voice.gain, wanted, kGlidePerSample);
    // A masked voice still glides and advances, so that it is in step when it takes over.
    const float sample = voice.isHeard ? voice.gain * voice.samples[voice.position] : 0;
    ++voice.position;
    sum[index] += sample * left;
    sum[index + 1] += sample * right;
  }
  return !voice.stopping || voice.gain > 0;
}

void Mixer::CutMusic(float gain) {
  for (size_t frame = 0; frame < kMusicLagFrames; ++frame) {
    // Falls from 1764/1765 on the next frame to be heard to 1/1765 on the newest.
    const float fade = static_cast<float>(kMusicLagFrames - frame) / static_cast<float>(kMusicLagFrames + 1);
    const size_t index = (nextMusic + 2 * frame) % heldMusic.size();
    heldMusic[index] *= fade;
    heldMusic[index + 1] *= fade;
  }
  musicGain = 0;
  SetMusicGain(gain);
}

void Mixer::SetMusicGain(float gain) { wantedMusicGain = Clamp01(gain); }

void Mixer::MixInto(std::span<std::int16_t> stream) {
  sum.resize(stream.size());
  for (size_t index = 0; index < sum.size(); index += 2) {
    musicGain = MoveTowards(musicGain, wantedMusicGain, kGlidePerSample);
    for (const size_t side : {size_t{0}, size_t{1}}) {
      sum[index + side] = std::exchange(heldMusic[nextMusic + side], musicGain * stream[index + side]);
    }
    nextMusic = (nextMusic + 2) % heldMusic.size();
  }
  // Settled before any voice is rendered: rendering moves positions, and copies would no longer
  // compare as in step.
  for (Playing& voice : voices) voice.isHeard = !IsMasked(voice);
  for (auto voice = voices.begin(); voice != voices.end();) voice = Render(*voice) ? voice + 1 : voices.erase(voice);

  for (size_t index = 0; index < sum.size(); index += 2) {
    const float peak = kMasterGain * std::max(std::abs(sum[index]), std::abs(sum[index + 1]));
    limiterGain += (1 - limiterGain) * kRecoveryPerSample;
    // The gain drops at once but recovers slowly, and is shared by both sides to keep their
    // balance. A sum of 60000 gives a peak of 42000 and a gain of about 0.74.
    if (peak * limiterGain > kCeiling) limiterGain = kCeiling / peak;
    for (const size_t side : {index, index + 1})
      stream[side] = static_cast<std::int16_t>(sum[side] * kMasterGain * limiterGain);
  }
}

}  // namespace ww
