#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace ww {

/// The channel of an effect. Effects on one channel overlap, and are stopped together; each `Loop` has its own.
enum class AudioType { Player, Enemy, Explosion, Menu, Loop, ThreeD };

/// Each is also the name of its clip.
enum class Track {
  arenaMusic,
  BarkMeow,
  berserk_mode_1,
  berserk_mode_2,
  bossLoose,
  creditLoop,
  Hollisk,
  endMusic,
  gamePlayMusic,
  mainMenuMusic,
  menuBg,
  menuIntro,
  shopMusic,
  SugarPuff,
  trainingMusic,
};

/// Of music that lies under the effects.
inline constexpr float kMusicVolume = 0.25f;

/// Plays a clip once at a point of the world.
struct SoundEffect3D {
  static void PlayAudio(std::string_view clip, Vec2 position, float volume) {
    AudioSource::PlayAtPoint(clip, position, volume);
  }
};

/// Every sound and all music, for the whole run: reached as `Audio()`, or through the functions below it.
class AudioManager : public Component {
 public:
  struct SoundEffect {
    Handle<AudioSource> source;  ///< The one that played it last.
  };

  static inline Handle<AudioManager> instance;

  /// Gives the one that exists, if any.
  static AudioManager& Create();

  /// Silent while `globals.AllowMusic` is off. Only `ThreeD` uses the position, and `Loop` ignores the volume.
  void PlaySound(AudioType audioType, std::string_view name, float volume = 1, Vec2 position = {});
  /// Stops the channel that last played it, and so whatever else is on that channel.
  void StopSoundEffectByName(std::string_view name);
  void StopAllSoundEffects();
  /// Null for a name that has no clip.
  SoundEffect* GetSoundEffect(std::string_view name);

  /// With `resumeLastTrack` it is a jingle, after which the music goes on. Otherwise a track that is already loaded
  /// is left as it is, even if paused.
  void PlayMusic(Track track, bool resumeLastTrack, float volume);
  void PauseMusic();
  void StopMusic();
  void SetMusicVolume(float volume);

  // True silences.
  void SetMusicActive(bool muted);
  void SetSoundEffectsActive(bool muted);

  const AudioSource& MusicSource() const { return *musicSource; }
  const AudioSource& JingleSource() const { return *oneShotMusicSource; }
  int LoopSourceCount() const { return static_cast<int>(loopAudioSource.size()); }

 private:
  void OnCreate() override;
  AudioSource& FreeLoopSource();
  std::vector<AudioSource*> EffectSources() const;
  Routine PlayJingle(std::string_view clip);

  AudioSource* musicSource = nullptr;
  /// That at which the music's track was started.
  float trackVolume = 1;
  AudioSource* oneShotMusicSource = nullptr;
  std::array<AudioSource*, 4> channels{};  ///< By `AudioType`, up to `Menu`.
  std::vector<AudioSource*> loopAudioSource;
  std::map<std::string, SoundEffect, std::less<>> soundEffects;
};

inline AudioManager& Audio() { return *AudioManager::instance; }

inline void PlaySound(AudioType audioType, std::string_view name, float volume = 1) {
  Audio().PlaySound(audioType, name, volume);
}
inline void PlaySoundAt(std::string_view name, Vec2 position, float volume = 1) {
  Audio().PlaySound(AudioType::ThreeD, name, volume, position);
}
inline void StopSound(std::string_view name) { Audio().StopSoundEffectByName(name); }
/// Changes to that track, if music is switched on.
void PlayMusicIfAllowed(Track track, float volume);

}  // namespace ww
