#pragma once

#include <string>

#include "sound/samples.h"

namespace ww::bake {

struct Performance {
  Samples stereo;      ///< Rings on beyond the last bar.
  double seconds = 0;  ///< To the end of the last bar.
};

/// Plays a tune in ABC notation on the General MIDI instruments. Whatever abc2midi warns of is a mistake, such as
/// a short bar or voices of different lengths, and so is a change of tempo.
Performance Perform(const std::string& score);

/// The Ogg file of a piece of music: a seamless loop, unless the score says "R:jingle". "%%loudness" sets its level.
std::string BakeMusic(const std::string& score);

}  // namespace ww::bake
