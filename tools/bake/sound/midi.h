#pragma once

#include <string_view>
#include <vector>

namespace ww::bake {

struct MidiTiming {
  /// Crotchets in each track that has notes, closing rests included.
  std::vector<long> voiceBeats;
  /// Seconds to a crotchet, for each different tempo.
  std::vector<double> tempos;
};

/// Throws if the bytes are cut short.
MidiTiming ReadMidiTiming(std::string_view bytes);

}  // namespace ww::bake
