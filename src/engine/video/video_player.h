#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"

namespace ww {

/// Plays a story clip (an animated rig with captions and sound) so that it covers its object's rectangle, on real
/// time. Events come in a later step than the call that causes them. An unknown clip is a miss and ends at once.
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
};

}  // namespace ww
