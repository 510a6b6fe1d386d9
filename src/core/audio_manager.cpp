#include "core/audio_manager.h"

#include "core/data/store_keys.h"
#include "core/globals.h"
#include "engine/scene/world.h"

namespace ww {
namespace {

constexpr std::string_view kTracks[] = {"arenaMusic", "BarkMeow",  "berserk_mode_1", "berserk_mode_2", "bossLoose",
                                        "creditLoop", "Hollisk",   "endMusic",       "gamePlayMusic",  "mainMenuMusic",
                                        "menuBg",     "menuIntro", "shopMusic",      "SugarPuff",      "trainingMusic"};

}  // namespace

AudioManager& AudioManager::Create() {
  if (instance) return *instance;
  Assembly assembly;
  Object& object = NewObject("AudioManager");
  object.Persist();
  AudioManager& audio = object.Add<AudioManager>();
  audio.musicSource = &object.Add<AudioSource>();
  audio.musicSource->loop = true;
  audio.oneShotMusicSource = &object.Add<AudioSource>();
  for (AudioSource*& channel : audio.channels) channel = &object.Add<AudioSource>();
  audio.loopAudioSource.push_back(&object.Add<AudioSource>());
  instance = &audio;
  return audio;
}

void AudioManager::OnCreate() {
  SetMusicActive(Saved().GetInt(keys::kMusicState, 1) == 0);
  SetSoundEffectsActive(Saved().GetInt(keys::kSoundState, 1) == 0);
  // A scene change undoes any fade of the music. It goes back to the volume at which its track was started, rather
  // than to full volume: a scene that asks again for the track that is playing, as a retried mission does, leaves it
  // as it is, and would otherwise hear it four times as loud as it was meant to be.
  World::Current().OnSceneChanged(*this, [this] { SetMusicVolume(trackVolume); });
}

void AudioManager::PlaySound(AudioType audioType, std::string_view name, float volume, Vec2 position) {
  SoundEffect* effect = GetSoundEffect(name);
  if (!effect || !globals.AllowMusic) return;

  if (audioType == AudioType::ThreeD) {
    SoundEffect3D::PlayAudio(name, position, volume);
  } else if (audioType == AudioType::Loop) {
    effect->source = &FreeLoopSource();
    effect->source->SetClip(name);
    effect->source->Play();
  } else {
    effect->source = channels[static_cast<size_t>(audioType)];
    effect->source->PlayOneShot(name, volume);
  }
}

void AudioManager::StopSoundEffectByName(std::string_view name) {
  const SoundEffect* effect = GetSoundEffect(name);
  if (effect && effect->source) effect->source->Stop();
}

void AudioManager::StopAllSoundEffects() {
  if (!globals.AllowMusic) return;
  for (AudioSource* source : EffectSources()) source->Stop();
}

AudioManager::SoundEffect* AudioManager::GetSoundEffect(std::string_view name) {
  if (const auto known = soundEffects.find(name); known != soundEffects.end()) return &known->second;
  if (AudioSource::ClipExists(name)) return &soundEffects[std::string(name)];
  Log("Sound : {} not found.", name);
  ReportMiss("sound", name);
  return nullptr;
}

void AudioManager::PlayMusic(Track track, bool resumeLastTrack, float volume) {
  const std::string_view clip = kTracks[static_cast<size_t>(track)];
  if (resumeLastTrack) {
    Run(PlayJingle(clip));
  } else if (musicSource->Clip() != clip) {
    musicSource->volume = trackVolume = volume;
    musicSource->SetClip(clip);
    musicSource->Play();
  }
}

Routine AudioManager::PlayJingle(std::string_view clip) {
  PauseMusic();
  oneShotMusicSource->SetClip(clip);
  oneShotMusicSource->Play();
  co_await Seconds{AudioSource::ClipLength(clip)};
  if (!musicSource->IsPlaying()) musicSource->Play();
}

void AudioManager::PauseMusic() { musicSource->Pause(); }

void AudioManager::StopMusic() {
  if (!globals.AllowBgMusic) return;
  musicSource->Stop();
  // Unloaded, so that asking for the same track again starts it anew.
  musicSource->SetClip({});
}

void AudioManager::SetMusicVolume(float volume) { musicSource->volume = volume; }

void AudioManager::SetMusicActive(bool muted) { musicSource->mute = oneShotMusicSource->mute = muted; }

void AudioManager::SetSoundEffectsActive(bool muted) {
  for (AudioSource* source : EffectSources()) source->mute = muted;
}

// The first source serves only the first loop of the run. Later ones share the added sources that have fallen silent.
AudioSource& AudioManager::FreeLoopSource() {
  AudioSource& first = *loopAudioSource.front();
  if (first.Clip().empty()) return first;

  const auto idle = std::find_if(loopAudioSource.begin() + 1, loopAudioSource.end(),
                                 [](const AudioSource* source) { return !source->IsPlaying(); });
  if (idle == loopAudioSource.end()) {
    AudioSource& added = *loopAudioSource.emplace_back(&object.Add<AudioSource>());
    added.mute = first.mute;
    return added;
  }
  for (auto& [name, effect] : soundEffects) {
    if (effect.source == *idle) effect.source = nullptr;
  }
  return **idle;
}

std::vector<AudioSource*> AudioManager::EffectSources() const {
  std::vector<AudioSource*> sources = loopAudioSource;
  sources.insert(sources.end(), channels.begin(), channels.end());
  return sources;
}

void PlayMusicIfAllowed(Track track, float volume) {
  if (globals.AllowBgMusic) Audio().PlayMusic(track, false, volume);
}

}  // namespace ww
