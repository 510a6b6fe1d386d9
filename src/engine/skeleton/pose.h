#pragma once

#include <vector>

#include "engine/assets/rig.h"
#include "engine/skeleton/track.h"

namespace ww {

/// The state of one skeleton's bones and slots: the rest pose, under what code has written, under the tracks. It is
/// worked out only when read, and never depends on whether or when it was read before.
class Pose {
 public:
  explicit Pose(RigHold rig) { Reset(std::move(rig)); }

  /// At rest, with nothing playing.
  void Reset(RigHold newRig);
  void Reset() { Reset(rig); }
  const Rig& GetRig() const { return *rig; }
  const RigHold& HeldRig() const { return rig; }

  int TrackCount() const { return static_cast<int>(tracks.size()); }
  /// An empty one if it was never used.
  const Track& GetTrack(int index) const;
  /// The reference holds until a higher track is first used.
  Track& EditTrack(int index);
  Track::Stop AdvanceTrack(int index, float& seconds);

  float Channel(int channel) const { return Channels()[channel]; }
  /// Stays until an animation that keys the channel moves on.
  void Write(int channel, float value);

  bool IsFlippedX() const { return flippedX; }
  void SetFlipX(bool flipped);

  const std::vector<float>& Channels() const {
    if (channelsStale) SampleTracks();
    return channels;
  }
  /// Each bone in the skeleton's space.
  const std::vector<Placement>& Bones() const {
    if (bonesStale) PlaceBones();
    return bones;
  }
  /// The axes that a bone's local values refer to.
  Placement ParentOf(int bone) const;
  /// Differs whenever the pose may have changed.
  unsigned Version() const { return version; }

 private:
  void TracksChanged();
  void BonesChanged();
  void ForgetKeyedWrites(const Track& track);
  void SampleTracks() const;
  void PlaceBones() const;
  Placement RootAxes() const { return {.xAxis = {flippedX ? -1.0f : 1.0f, 0}, .origin = {}}; }

  RigHold rig;
  std::vector<Track> tracks;
  /// The rest pose with code's writes.
  std::vector<float> written;
  bool hasWrites = false;
  bool flippedX = false;
  unsigned version = 0;

  mutable bool channelsStale = true;
  mutable bool bonesStale = true;
  mutable std::vector<float> channels;
  mutable std::vector<Placement> bones;
};

}  // namespace ww
