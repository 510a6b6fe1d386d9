#pragma once

#include <string>
#include <string_view>

namespace ww {

/// A baked sound effect or piece of music. It lasts as long as the program.
struct AudioClip {
  std::string path;
  /// Music is streamed; effects are held in memory.
  bool isMusic = false;
  float seconds = 0;
};

/// Null when there is none of that name. Throws `DataError` when its file is malformed.
const AudioClip* FindAudioClip(std::string_view name);

}  // namespace ww
