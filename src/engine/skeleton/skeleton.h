#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/rig.h"
#include "engine/base/signal.h"
#include "engine/render/graphic.h"
#include "engine/scene/collider.h"

namespace ww {

namespace baked {
struct Animation;
struct Attachment;
}  // namespace baked

class Pose;
class Skeleton;
struct TrackEntry;

enum Playback : std::uint8_t { kOnce, kLoop };

struct PlayOptions {
  /// Higher tracks override only the channels that they key.
  int track = 0;
  float speed = 1;
  /// Seconds of cross-fade, in place of the pair's or the default mix.
  std::optional<float> mix = {};
  /// Where it starts, from 0 to 1. Earlier events do not fire.
  float progress = 0;
};

struct SkeletonEvent {
  std::string_view name;
  int value = 0;
  int track = 0;
};

/// One bone of one skeleton, valid while that lives. A missing bone tests false, ignores writes, and reads as the root.
/// What is written stays until an animation keys that channel. Reads are right at any moment, from creation on.
class Bone {
 public:
  Bone() = default;
  explicit operator bool() const;
  Bone Parent() const;

  // From its parent's axes, in rig units and degrees.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);
  float Rotation() const;
  void SetRotation(float degrees);
  Vec2 Scale() const;
  void SetScale(Vec2 scale);
  void SetScaleX(float x);
  void SetScaleY(float y);
  float ShearX() const;

  // In the skeleton's space: with its flips and mirrored bones, without its object's transform.
  Vec2 SkeletonPosition() const;
  /// The heading of its x axis, from -180 to 180.
  float SkeletonRotation() const;
  /// The local rotation that would give its x axis that heading in the skeleton's space.
  float LocalRotationFor(float skeletonDegrees) const;

  // In the scene.
  Vec3 WorldPosition() const;
  /// The heading of its x axis as drawn, from -180 to 180.
  float WorldHeading() const;

 private:
  friend class Skeleton;

  Bone(Skeleton* skeleton, int index) : skeleton(skeleton), index(index) {}
  const Pose& GetPose() const;
  int IndexToRead() const { return *this ? index : 0; }
  const Placement& InSkeleton() const;
  float Read(int channel) const;
  void Write(int channel, float value);

  Skeleton* skeleton = nullptr;
  int index = 0;
};

/// A cut-out rig at play, in the world or the interface. It advances on scaled time while running, seen or not, and
/// accepts every call while hidden. An unknown rig, animation, skin, bone or slot is a miss and changes nothing.
class Skeleton : public Graphic {
 public:
  explicit Skeleton(std::string_view rig = {});
  /// Starts with that animation playing, and plays it anew whenever it is shown.
  Skeleton(std::string_view rig, std::string_view animation, Playback playback = kLoop);
  ~Skeleton() override;

  /// Changes to another rig, or none, at rest with nothing playing. Listeners stay.
  void SetRig(std::string_view rig);
  std::string_view RigName() const;

  /// Replaces the track and drops its queue. A finished one-shot holds its last pose.
  void Play(std::string_view animation, Playback playback = kOnce, const PlayOptions& options = {});
  void PlayIfPresent(std::string_view animation, Playback playback = kOnce, const PlayOptions& options = {});
  /// Follows the track's last entry: after a loop, at the end of its current pass; on an empty track, at once.
  void Queue(std::string_view animation, Playback playback = kOnce, const PlayOptions& options = {});
  void PlayThenLoop(std::string_view once, std::string_view loop, const PlayOptions& options = {});
  /// Empties the track; what only it keyed goes back to rest.
  void ClearTrack(int track);
  /// Empties all tracks and undoes every write to bones and slots.
  void ResetToRest();

  void SetMix(std::string_view from, std::string_view to, float seconds);
  bool HasAnimation(std::string_view animation) const;
  float Duration(std::string_view animation) const;
  /// Empty when the track is.
  std::string_view CurrentAnimation(int track = 0) const;
  /// Empty, or holding the end of a one-shot.
  bool IsFinished(int track = 0) const;
  float TrackTime(int track = 0) const;
  void SetTrackTime(float seconds, int track = 0);
  /// Moves on at once, times `stateTimeScale`, firing the events passed.
  void Advance(float seconds);

  /// Each event fires once a pass, at time 0 and on the last frame too, at any speed. A listener may change the
  /// animation or the listeners. It stays until its owner goes; use a `TweenId` for one that must be removed.
  void OnEvent(const Tracked& owner, std::function<void(const SkeletonEvent&)> listener);
  void OnEvent(const Tracked& owner, std::string_view name, std::function<void()> listener);
  /// When a one-shot on any track reaches its end.
  void OnFinished(const Tracked& owner, std::function<void(std::string_view animation)> listener);

  /// "default" is the plain drawing, unless the rig has a skin of that name.
  void SetSkin(std::string_view skin);
  std::string_view SkinName() const;
  /// Stays until an animation keys the slot, also through a change of skin.
  void SetAttachment(std::string_view slot, std::string_view attachment);
  void ClearAttachment(std::string_view slot);
  /// Empty when the slot shows nothing.
  std::string_view Attachment(std::string_view slot) const;
  void SetSlotColor(std::string_view slot, Color value);
  /// How much of the constraint's bars is shown. Kept as written, and clamped to 0 to 1 when drawn.
  float PathPosition(std::string_view constraint) const;
  void SetPathPosition(std::string_view constraint, float position);

  Bone FindBone(std::string_view bone);
  Bone FindBoneIfPresent(std::string_view bone);

  void SetFlipX(bool flipped);
  bool IsFlippedX() const;

  Rect LocalBounds() const override;
  void Draw(DrawList& list) const override;
  /// The pieces of its skin that its pose shows now.
  void ForEachPicture(const PictureVisitor& visit) const override;

  /// Timed playback runs at the product of the two; `Advance` uses only the second.
  float timeScale = 1;
  float stateTimeScale = 1;
  /// Cross-fade for pairs that have none of their own.
  float defaultMix = 0;
  bool unscaledTime = false;

 protected:
  void Animate() override;
  void OnDisable() override;

 private:
  friend class Bone;
  friend class SlotCollider;

  struct Mix {
    const baked::Animation* from;
    const baked::Animation* to;
    float seconds;
  };

  const Rig& GetRig() const;
  /// Passes on the result of a search by name, reporting a miss if it found nothing.
  int Checked(int index, std::string_view kind, std::string_view name) const;
  const baked::Animation* FindAnimation(std::string_view name) const;
  int FindSlot(std::string_view slot) const;
  int FindPath(std::string_view constraint) const;
  const baked::Attachment* AttachmentIn(int slot) const;
  TrackEntry MakeEntry(const baked::Animation* before, const baked::Animation& animation, Playback playback,
                       const PlayOptions& options) const;
  void AdvanceTrack(int track, float seconds);
  void RewindOpening();

  std::unique_ptr<Pose> pose;
  int skin = 0;
  std::vector<float> pathPositions;
  std::vector<Mix> mixes;
  const baked::Animation* opening = nullptr;
  Playback openingPlayback = kLoop;
  Signal<const SkeletonEvent&> events;
  Signal<std::string_view> finishes;
};

/// The hit shape in a skeleton's slot, following its bone. Empty while the slot shows nothing. Tests are cheap: the
/// polygon is placed again only when the pose or the object has moved.
class SlotCollider : public Collider {
 public:
  SlotCollider(Skeleton& skeleton, std::string_view slot);

  bool Contains(Vec2 point) const override;
  Rect Bounds() const override;
  /// In world coordinates.
  std::span<const Vec2> Polygon() const;

 private:
  Handle<Skeleton> skeleton;
  std::string slotName;

  /// Held, so that no rig read later can take its place in memory and pass for it.
  mutable RigHold rig;
  mutable int slot;
  mutable std::vector<Vec2> polygon;
  mutable Rect bounds;
  mutable Placement placedAt;
  mutable unsigned placedVersion = 0;
};

/// Keeps its object on a bone, after each step's animation.
class BoneFollower : public Component {
 public:
  BoneFollower(Skeleton& skeleton, std::string_view bone, bool followsRotation = false);

 protected:
  void OnEnable() override { Follow(); }
  void LateUpdate() override { Follow(); }

 private:
  void Follow();

  Handle<Skeleton> skeleton;
  Bone bone;
  bool followsRotation;
};

}  // namespace ww
