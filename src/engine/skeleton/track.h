#pragma once

#include <span>
#include <vector>

#include "engine/assets/baked_format.h"

namespace ww {

/// One playing of an animation.
struct TrackEntry {
  /// Null for the emptiness that a first animation may fade in from.
  const baked::Animation* animation = nullptr;
  bool loops = false;
  float speed = 1;
  /// Seconds that it takes to fade in over the entry before it.
  float mix = 0;
  /// Within the current pass.
  float time = 0;
  float mixed = 0;
  size_t nextEvent = 0;
  bool ended = false;
};

/// One layer of a skeleton's animation: what plays, what is still fading out under it, and what waits.
class Track {
 public:
  /// Why `Advance` stopped: at an instant with events, at the end of a one-shot, or (neither) with its time used up.
  struct Stop {
    std::span<const baked::Event> events;
    const baked::Animation* finished = nullptr;
  };

  void Play(const TrackEntry& entry);
  void Queue(const TrackEntry& entry);
  void Clear();
  void Seek(float time);

  /// Moves on until there is something to announce, and leaves in `seconds` what it has not used. The track calls
  /// nobody itself, so listeners are free to change it between two calls.
  Stop Advance(float& seconds);

  /// Lays the track's pose over `channels`.
  void Apply(const baked::Rig& rig, std::span<float> channels) const;

  bool IsEmpty() const { return !current.animation; }
  bool IsFinished() const;
  const TrackEntry& Current() const { return current; }
  /// The animation that a newly queued one would follow.
  const baked::Animation* Last() const { return queue.empty() ? current.animation : queue.back().animation; }
  /// Changes whenever what plays is replaced or moved from outside.
  unsigned Edition() const { return edition; }

 private:
  void Begin(const TrackEntry& entry);
  /// Goes on to what waits, or round the loop. False if there is nothing more to play.
  bool BeginNextPass();
  void AdvanceFades(float seconds);
  std::span<const baked::Event> TakeNextEvents();

  TrackEntry current;
  std::vector<TrackEntry> fading;  ///< Oldest first.
  std::vector<TrackEntry> queue;
  unsigned edition = 0;
};

}  // namespace ww
