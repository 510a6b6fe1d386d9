/*
 * Keeps the playing state and position of one clip by its own clock, and mirrors them to the audio
 * device when there is one. Play, Pause and SetClip silence the device and change the state;
 * LateUpdate then starts the voice, passes on gain and loop, and moves the position. One-shots
 * bypass that state and go straight to the device.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_device.h"
#include "engine/render/camera.h"
#include "engine/scene/services.h"

namespace ww {
namespace {

constexpr float kWidestPan = 0.6f;
/// A sound this many screens beyond the edge is at half volume.
constexpr float kHalfVolumeScreens = 0.4f;

const AudioClip* FindOrMiss(std::string_view name) {
  if (name.empty()) return nullptr;
  const AudioClip* clip = FindAudioClip(name);
  if (!clip) ReportMiss("sound", name);
  return clip;
}

void StartOneShot(std::string_view name, const Mixer::Voice& voice) {
  const AudioClip* clip = FindOrMiss(name);
  AudioDevice* device = AudioDevice::Current();
  // A one-shot with no gain is never started, so unmuting later does not bring it in.
  if (clip && device && voice.volume * voice.ownerGain > 0) device->Start(*clip, voice);
}

}  // namespace

AudioSource::~AudioSource() { Stop(); }

bool AudioSource::ClipExists(std::string_view name) { return FindAudioClip(name) != nullptr; }

float AudioSource::ClipLength(std::string_view name) {
  const AudioClip* found = FindAudioClip(name);
  return found ? found->seconds : 0;
}

void AudioSource::PlayAtPoint(std::string_view name, Vec3 point, float volume) {
  const Camera* camera = Camera::Main();
  const Vec2 offset = camera ? camera->WorldToViewport(point) - Vec2{0.5f, 0.5f} : Vec2{};
  const float beyondEdge = std::max(Length(offset) - 0.5f, 0.0f);
  // At 0.9 screens from the middle a point is 0.4 beyond the edge, which gives 1 / (1 + 1), half
  // the volume.
  StartOneShot(name, {.volume = volume / (1 + Square(beyondEdge / kHalfVolumeScreens)),
                      .pan = kWidestPan * std::clamp(2 * offset.x, -1.0f, 1.0f)});
}

const std::string& AudioSource::Clip() const { return clip; }

void AudioSource::SetClip(std::string_view name) {
  Silence();
  state = State::kStopped;
  const AudioClip* found = FindOrMiss(name);
  length = found ? found->seconds : 0;
  clip = name;
}

void AudioSource::Play() {
  Silence();
  if (state != State::kPaused) position = 0;
  // Playing implies a clip that was found, since length is 0 otherwise; LateUpdate dereferences
  // the lookup on the strength of this.
  state = length > 0 ? State::kPlaying : State::kStopped;
}

void AudioSource::Pause() {
  Silence();
  if (state == State::kPlaying) state = State::kPaused;
}

void AudioSource::Stop() {
  if (AudioDevice* device = AudioDevice::Current()) device->Stop(this, /*oneShotsToo=*/true);
  sounding = false;
  state = State::kStopped;
}

bool AudioSource::IsPlaying() const { return state == State::kPlaying; }

void AudioSource::PlayOneShot(std::string_view name, float volumeScale) {
  StartOneShot(name, {.owner = this, .volume = volumeScale, .ownerGain = Gain()});
}

void AudioSource::Silence() {
  if (AudioDevice* device = AudioDevice::Current()) device->Stop(this, /*oneShotsToo=*/false);
  sounding = false;
}

// The clip starts here rather than in Play, so that it has the volume, mute and loop set later in the same step.
void AudioSource::LateUpdate() {
  if (AudioDevice* device = AudioDevice::Current()) {
    // The flag is set only while playing with a device present, so a device opened in mid-clip
    // picks it up at the current position.
    if (IsPlaying() && !std::exchange(sounding, true)) {
      device->Start(*FindAudioClip(clip), {.owner = this, .isOneShot = false, .loops = loop, .ownerGain = Gain()},
                    position);
    }
    device->Adjust(this, Gain(), loop);
  }

  if (!IsPlaying()) return;
  position += UnscaledDeltaTime();
  if (position < length) return;
  // Carries the overshoot into the next round: at 2.1 s of a 2 s loop, play goes on from 0.1.
  position = std::fmod(position, length);
  if (!loop) state = State::kStopped;
}

}  // namespace ww
