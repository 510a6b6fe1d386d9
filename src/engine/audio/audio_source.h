#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace ww {

/// Plays baked sounds and music by name, on real time. Its state is the same with or without an audio device, where
/// it simply stays silent. An unknown name is a miss. All that it plays stops when it is destroyed.
class AudioSource : public Component {
 public:
  ~AudioSource() override;

  static bool ClipExists(std::string_view name);
  /// In seconds; 0 when unknown.
  static float ClipLength(std::string_view name);
  /// Once, panned and softened by where the point lies from the main camera.
  static void PlayAtPoint(std::string_view name, Vec3 point, float volume = 1);

  const std::string& Clip() const;
  /// Stops the present clip. The empty name is none.
  void SetClip(std::string_view name);
  /// From the start, or on from a pause.
  void Play();
  void Pause();
  /// Stops the one-shots too.
  void Stop();
  bool IsPlaying() const;
  /// Overlaps whatever else this source plays.
  void PlayOneShot(std::string_view name, float volumeScale = 1);

  float volume = 1;
  /// A muted source plays on unheard.
  bool mute = false;
  bool loop = false;

 private:
  enum class State : std::uint8_t { kStopped, kPlaying, kPaused };

  void OnDisable() override { Stop(); }
  void LateUpdate() override;
  void Silence();
  float Gain() const { return mute ? 0 : std::max(volume, 0.0f); }

  std::string clip;
  State state = State::kStopped;
  /// Seconds.
  float length = 0;
  float position = 0;
  /// The mixer has been given the clip.
  bool sounding = false;
};

}  // namespace ww
