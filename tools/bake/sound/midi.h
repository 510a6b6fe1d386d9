#pragma once

#include <string_view>
#include <vector>

namespace ww::bake {

struct MidiTiming {
  /// Whole crotchets in the longest track that has notes, closing rests included.
  long beats = 0;
  /// Seconds to a crotchet, for each different tempo.
  std::vector<double> tempos;
};

/// Throws if the bytes are cut short.
MidiTiming ReadMidiTiming(std::string_view bytes);

}  // namespace ww::bake
