/*
 * Plays named animations on a rig and tells listeners about their events and endings. Names are
 * looked up in the current rig, and the entries made from them go to the tracks of the pose.
 * Animate moves time forward: Advance goes through the tracks, and AdvanceTrack takes one from
 * stop to stop, raising events on the way. Listeners may play, queue or stop things meanwhile, so
 * the loops check the state again after each round.
 */
#include "engine/skeleton/skeleton.h"

#include "engine/assets/asset_library.h"
#include "engine/base/log.h"
#include "engine/scene/services.h"
#include "engine/skeleton/pose.h"

namespace ww {

using baked::kNone;

// Begins with the empty rig, so there is a valid pose even when the named rig is missing and
// SetRig returns early.
Skeleton::Skeleton(std::string_view rig) : pose(std::make_unique<Pose>(Rig::None())) { SetRig(rig); }

Skeleton::Skeleton(std::string_view rig, std::string_view animation, Playback playback) : Skeleton(rig) {
  opening = FindAnimation(animation);
  openingPlayback = playback;
  RewindOpening();
}

// Defined here, where Pose is a complete type, as unique_ptr needs in order to delete it.
Skeleton::~Skeleton() = default;

// An empty name selects the empty rig. A missing one is reported and leaves the old rig, with all
// that plays on it, untouched.
void Skeleton::SetRig(std::string_view name) {
  RigHold rig = name.empty() ? Rig::None() : AssetLibrary::Current().FindRig(name);
  if (!rig) return ReportMiss("rig", name);
  skin = rig->firstWornSkin;
  pathPositions.assign(rig->paths.size(), 1);
  // The rig is moved from here, so everything taken from it must be read above.
  pose->Reset(std::move(rig));
  // Mixes and the opening animation point into the old rig's animations and must not outlast it.
  mixes.clear();
  opening = nullptr;
}

std::string_view Skeleton::RigName() const { return GetRig().name; }

const Rig& Skeleton::GetRig() const { return pose->GetRig(); }

// Passes the index through unchanged, even when it is kNone, so callers still have to test it.
int Skeleton::Checked(int index, std::string_view kind, std::string_view name) const {
  // Without a rig there is either nothing to miss, or a miss that is already known.
  if (index == kNone && !RigName().empty()) ReportMiss(kind, Format("{}/{}", RigName(), name));
  return index;
}

// Tracks

const baked::Animation* Skeleton::FindAnimation(std::string_view name) const {
  const int index = Checked(IndexOf(GetRig().animations, name), "animation", name);
  return index == kNone ? nullptr : &GetRig().animations[index];
}

// The mix time comes from the options if given, else from the pair set by SetMix, else from the
// default, or is 0 when nothing played before. Progress is a share of the length: 0.5 of a 2
// second animation starts at 1 second.
TrackEntry Skeleton::MakeEntry(const baked::Animation* before, const baked::Animation& animation, Playback playback,
                               const PlayOptions& options) const {
  const auto pair =
      std::ranges::find_if(mixes, [&](const Mix& mix) { return mix.from == before && mix.to == &animation; });
  const float usualMix = pair != mixes.end() ? pair->seconds : before ? defaultMix : 0;
  return {.animation = &animation,
          .loops = playback == kLoop,
          .speed = options.speed,
          .mix = options.mix.value_or(usualMix),
          .time = options.progress * animation.length};
}

void Skeleton::Play(std::string_view name, Playback playback, const PlayOptions& options) {
  if (const baked::Animation* animation = FindAnimation(name)) {
    Track& track = pose->EditTrack(options.track);
    // Mixes from what plays now, whereas Queue mixes from the last entry on the track, which is
    // what will precede the new one. An unknown name leaves the track as it is.
    track.Play(MakeEntry(track.Current().animation, *animation, playback, options));
  }
}

void Skeleton::PlayIfPresent(std::string_view animation, Playback playback, const PlayOptions& options) {
  // Tested first because Play would report the miss.
  if (HasAnimation(animation)) Play(animation, playback, options);
}

void Skeleton::Queue(std::string_view name, Playback playback, const PlayOptions& options) {
  if (const baked::Animation* animation = FindAnimation(name)) {
    Track& track = pose->EditTrack(options.track);
    track.Queue(MakeEntry(track.Last(), *animation, playback, options));
  }
}

// If the first animation is missing, the loop is still queued, behind whatever the track already
// holds.
void Skeleton::PlayThenLoop(std::string_view once, std::string_view loop, const PlayOptions& options) {
  Play(once, kOnce, options);
  Queue(loop, kLoop, options);
}

void Skeleton::ClearTrack(int track) { pose->EditTrack(track).Clear(); }

void Skeleton::ResetToRest() { pose->Reset(); }

// Applies in one direction only: a mix from walk to run says nothing about run to walk. Setting a
// pair again replaces it, so the search in MakeEntry has one match at most.
void Skeleton::SetMix(std::string_view from, std::string_view to, float seconds) {
  const Mix added{FindAnimation(from), FindAnimation(to), seconds};
  if (!added.from || !added.to) return;
  std::erase_if(mixes, [&](const Mix& mix) { return mix.from == added.from && mix.to == added.to; });
  mixes.push_back(added);
}

bool Skeleton::HasAnimation(std::string_view animation) const {
  return IndexOf(GetRig().animations, animation) != kNone;
}

float Skeleton::Duration(std::string_view name) const {
  const baked::Animation* animation = FindAnimation(name);
  return animation ? animation->length : 0;
}

std::string_view Skeleton::CurrentAnimation(int track) const {
  const baked::Animation* animation = pose->GetTrack(track).Current().animation;
  return animation ? animation->name : std::string_view();
}

bool Skeleton::IsFinished(int track) const { return pose->GetTrack(track).IsFinished(); }

float Skeleton::TrackTime(int track) const { return pose->GetTrack(track).Current().time; }

void Skeleton::SetTrackTime(float seconds, int track) { pose->EditTrack(track).Seek(seconds); }

// Time and events

void Skeleton::Animate() { Advance(timeScale * (unscaledTime ? UnscaledDeltaTime() : DeltaTime())); }

// Rewinding as it hides, not as it shows, lets a call made meanwhile have the last word.
void Skeleton::OnDisable() { RewindOpening(); }

// Starts without a mix, so nothing of the previous animation blends in. After a change of rig
// there is no opening animation, and this does nothing.
void Skeleton::RewindOpening() {
  if (opening) Play(opening->name, openingPlayback, {.mix = 0.0f});
}

void Skeleton::Advance(float seconds) {
  seconds *= stateTimeScale;
  // Phrased so that NaN is turned away along with zero and negative times; a skeleton never runs
  // backwards.
  if (!(seconds > 0)) return;
  // Compares with the state at the start instead of asking for a running skeleton, so a direct
  // call also works on a stopped one. If a listener switches the state, the remaining tracks are
  // left for later.
  const bool wasRunning = IsRunning();
  // The count is read anew each time, since a listener may bring a higher track into use.
  for (int track = 0; track < pose->TrackCount() && IsRunning() == wasRunning; ++track) {
    if (!pose->GetTrack(track).IsEmpty()) AdvanceTrack(track, seconds);
  }
}

/// What a listener puts on the track starts with the next advance, so no listener can keep this from returning.
void Skeleton::AdvanceTrack(int track, float seconds) {
  const bool wasRunning = IsRunning();
  // Remembered so that a listener's change to the track ends the loop.
  const unsigned edition = pose->GetTrack(track).Edition();
  while (pose->GetTrack(track).Edition() == edition && IsRunning() == wasRunning) {
    // The time goes by reference and is carried from round to round. A stop with neither events
    // nor an ending means that there is nothing more to report.
    const Track::Stop stop = pose->AdvanceTrack(track, seconds);
    if (stop.events.empty() && !stop.finished) return;
    // Events come before the ending that shares their stop, and all of them are raised even if a
    // listener replaces the animation in between.
    for (const baked::Event& event : stop.events) events.Raise({event.name, event.value, track});
    if (stop.finished) finishes.Raise(stop.finished->name);
  }
}

void Skeleton::OnEvent(const Tracked& owner, std::function<void(const SkeletonEvent&)> listener) {
  events.Listen(owner, std::move(listener));
}

void Skeleton::OnEvent(const Tracked& owner, std::string_view name, std::function<void()> listener) {
  // The name is copied into a string, since the view may not outlive this call.
  OnEvent(owner, [name = std::string(name), listener = std::move(listener)](const SkeletonEvent& event) {
    if (event.name == name) listener();
  });
}

void Skeleton::OnFinished(const Tracked& owner, std::function<void(std::string_view)> listener) {
  finishes.Listen(owner, std::move(listener));
}

// Bones

Bone Skeleton::FindBone(std::string_view bone) { return {this, Checked(IndexOf(GetRig().bones, bone), "bone", bone)}; }

// A missing bone is not reported. The result then tests false, and writes to it do nothing.
Bone Skeleton::FindBoneIfPresent(std::string_view bone) { return {this, IndexOf(GetRig().bones, bone)}; }

void Skeleton::SetFlipX(bool flipped) { pose->SetFlipX(flipped); }

bool Skeleton::IsFlippedX() const { return pose->IsFlippedX(); }

}  // namespace ww
