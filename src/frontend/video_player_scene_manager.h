#pragma once

#include "engine/engine.h"

namespace ww {

/// The values of `globals.videoIndex`.
enum StoryClip { kNoReplay = -1, kIntroClip = 0, kShotDownClip = 1, kEndingClip = 3 };

/// The video scene: plays the clip before or after the first flight, or one chosen in the settings, and moves on.
class VideoPlayerSceneManager : public Component {
 public:
  static VideoPlayerSceneManager& Create();

  void SkipVideo() { EndVideo(); }
  /// Loads whatever follows the clip.
  void EndVideo();

 private:
  void Start() override;
  void Play(std::string_view clip);

  VideoPlayer* videoPlayer = nullptr;
  Object* blackScreen = nullptr;
  bool hasEnded = false;
  ActionSet inputActions{"Menu"};
};

}  // namespace ww
