#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"

namespace ww {

class AudioSource;
class Image;
class Label;
class Skeleton;

/// Plays a story clip (an animated rig with captions and sound) so that it covers its object's rectangle, on real
/// time. Events come in a later step than the call that causes them. An unknown clip is a miss and ends at once.
/// The format of a clip is described in docs/content.md.
class VideoPlayer : public Component {
 public:
  void Prepare(std::string_view clip);
  void Play();
  void Stop();
  bool IsPlaying() const;

  std::function<void()> onPrepared;
  std::function<void()> onFirstFrame;
  std::function<void()> onEnd;
  bool muteMusic = false;
  bool muteSounds = false;

 private:
  enum class State : std::uint8_t { kIdle, kPreparing, kReady, kPlaying };

  void Build();
  void Update() override;
  void BeginShot(int number);
  void AdvanceShot();
  void Cue(std::string_view event);
  void ShowCaption(std::string_view text);

  Skeleton* scene = nullptr;
  Image* captionBand = nullptr;
  Label* caption = nullptr;
  Image* curtain = nullptr;
  AudioSource* music = nullptr;
  AudioSource* sounds = nullptr;
  State state = State::kIdle;
  bool playWhenReady = false;
  int shot = 0;
};

}  // namespace ww
