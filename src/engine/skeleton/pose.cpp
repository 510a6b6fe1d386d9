/*
 * Works out a pose in two cached stages: tracks are laid over the written values to give channels,
 * and these are combined down the bone tree to give placements. Changes only mark stages stale and
 * raise the version, and const readers redo them on demand. Stale channels always imply stale
 * bones.
 */
#include "engine/skeleton/pose.h"

namespace ww {
namespace {

Placement LocalPlacement(const float* bone) {
  const Vec2 along = bone[baked::kRotation] == 0 ? Vec2{1, 0} : Direction(bone[baked::kRotation]);
  Vec2 across{-along.y, along.x};
  // Shear tilts only the y axis: at rotation 0 and shear 45 it goes from (0, 1) to (1, 1), while
  // the x axis stays.
  if (bone[baked::kShearX] != 0) across += along * std::tan(bone[baked::kShearX] * kRadiansPerDegree);
  return {along * bone[baked::kScaleX], across * bone[baked::kScaleY], {bone[baked::kX], bone[baked::kY]}};
}

}  // namespace

void Pose::Reset(RigHold newRig) {
  rig = std::move(newRig);
  // Tracks are emptied, not removed, so the track count stays the same.
  for (Track& track : tracks) track.Clear();
  written = channels = rig->restPose;
  bones.resize(rig->bones.size());
  hasWrites = false;
  TracksChanged();
}

const Track& Pose::GetTrack(int index) const {
  static const Track unused;
  return index < TrackCount() ? tracks[index] : unused;
}

// Marks the pose as changed beforehand, since the caller edits through the reference. The edit
// must be finished before the pose is next read.
Track& Pose::EditTrack(int index) {
  if (index >= TrackCount()) tracks.resize(index + 1);
  TracksChanged();
  return tracks[index];
}

Track::Stop Pose::AdvanceTrack(int index, float& seconds) {
  Track& track = EditTrack(index);
  const Track::Stop stop = track.Advance(seconds);
  if (hasWrites) ForgetKeyedWrites(track);
  return stop;
}

void Pose::Write(int channel, float value) {
  // Sampling first makes the write land on top of the tracks' values. Otherwise a later sampling
  // would cover a write to a keyed channel, and the result would depend on whether someone had
  // read the pose before.
  if (channelsStale) SampleTracks();
  written[channel] = channels[channel] = value;
  hasWrites = true;
  BonesChanged();
}

void Pose::SetFlipX(bool flipped) {
  flippedX = flipped;
  BonesChanged();
}

Placement Pose::ParentOf(int bone) const {
  const int parent = rig->bones[bone].parent;
  return parent == baked::kNone ? RootAxes() : Bones()[parent];
}

void Pose::TracksChanged() {
  channelsStale = true;
  BonesChanged();
}

void Pose::BonesChanged() {
  bonesStale = true;
  ++version;
}

// Puts the channels that the track's current animation keys back to rest, so an old write does not
// reappear once the animation is gone.
void Pose::ForgetKeyedWrites(const Track& track) {
  if (track.IsEmpty()) return;
  for (const baked::Timeline& timeline : track.Current().animation->timelines) {
    written[timeline.channel] = rig->restPose[timeline.channel];
  }
}

void Pose::SampleTracks() const {
  channels = written;
  for (const Track& track : tracks) track.Apply(*rig, channels);
  channelsStale = false;
}

// Relies on the rig listing each parent before its children, with the root at index 0. A flip
// enters through the root's axes and so reaches every bone.
void Pose::PlaceBones() const {
  const float* local = Channels().data();
  bones[0] = RootAxes() * LocalPlacement(local);
  for (size_t bone = 1; bone < bones.size(); ++bone) {
    bones[bone] = bones[rig->bones[bone].parent] * LocalPlacement(local + bone * baked::kChannelsPerBone);
  }
  bonesStale = false;
}

}  // namespace ww
