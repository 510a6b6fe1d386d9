/*
 * Walks the bytes of a MIDI file just far enough to learn its length in beats and its tempos.
 * ReadMidiTiming takes the header chunk, then hands each later chunk to ReadTrack, which adds to
 * one shared MidiTiming. A Reader only views the bytes, so they must outlive it.
 */
#include "sound/midi.h"

#include <algorithm>
#include <cmath>

namespace ww::bake {
namespace {

constexpr int kNoteOn = 0x90;
constexpr int kProgramChange = 0xc0;
constexpr int kChannelPressure = 0xd0;
constexpr int kSystem = 0xf0;
constexpr int kMeta = 0xff;
constexpr int kSetTempo = 0x51;

struct Reader {
  std::string_view rest;

  Reader Take(size_t count) {
    const Reader taken{rest.substr(0, count)};
    // Throws std::out_of_range if fewer than `count` bytes are left, which is how a file cut short
    // is noticed.
    rest = rest.substr(count);
    return taken;
  }
  long Number(size_t bytes) {
    long number = 0;
    for (const unsigned char byte : Take(bytes).rest) number = number << 8 | byte;
    return number;
  }
  /// Seven bits to a byte; the eighth says that more follow.
  long VariableNumber() {
    for (long number = 0;;) {
      const long byte = Number(1);
      // The bytes 0x83 0x60 give 3, then 3 * 128 + 96 = 480.
      number = number << 7 | (byte & 0x7f);
      if (byte < 0x80) return number;
    }
  }
  Reader Chunk() {
    Take(4);
    return Take(Number(4));
  }
};

// abc2midi gives every event its status byte, so running status is not read.
void ReadTrack(Reader track, double ticksPerBeat, MidiTiming& timing) {
  long ticks = 0;
  bool hasNotes = false;
  while (!track.rest.empty()) {
    ticks += track.VariableNumber();
    const long status = track.Number(1);
    const long kind = status & 0xf0;
    hasNotes |= kind == kNoteOn;
    if (kind != kSystem) {
      track.Take(kind == kProgramChange || kind == kChannelPressure ? 1 : 2);
      continue;
    }
    // Only a meta event has a type byte before its length; reading one from another system event
    // would put all that follows out of step.
    const bool isTempo = status == kMeta && track.Number(1) == kSetTempo;
    Reader data = track.Take(track.VariableNumber());
    if (!isTempo) continue;
    // The file holds microseconds to a crotchet: 500000 becomes 0.5.
    const double tempo = data.Number(3) * 1e-6;
    if (std::ranges::count(timing.tempos, tempo) == 0) timing.tempos.push_back(tempo);
  }
  // `ticks` has run on to the track's last event: 1920 ticks at 480 to a beat make 4 beats.
  if (hasNotes) timing.beats = std::max(timing.beats, std::lround(ticks / ticksPerBeat));
}

}  // namespace

MidiTiming ReadMidiTiming(std::string_view bytes) {
  Reader file{bytes};
  Reader header = file.Chunk();
  header.Take(4);
  const double ticksPerBeat = header.Number(2);
  MidiTiming timing;
  while (!file.rest.empty()) ReadTrack(file.Chunk(), ticksPerBeat, timing);
  return timing;
}

}  // namespace ww::bake
