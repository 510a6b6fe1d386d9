/*
 * Gives access to one bone by its index in the skeleton's pose. Nothing is cached here: each read
 * asks the pose, which brings itself up to date, and each write goes to a channel of the bone.
 * Without a skeleton, reads use a shared pose of the empty rig and writes do nothing.
 */
#include "engine/skeleton/pose.h"
#include "engine/skeleton/skeleton.h"

namespace ww {

Bone::operator bool() const {
  // Tested against the rig now in use: after a change to a rig of 20 bones, index 25 turns false,
  // while index 5 means whichever bone the new rig has there.
  return skeleton && index != baked::kNone && index < std::ssize(skeleton->pose->GetRig().bones);
}

Bone Bone::Parent() const { return {skeleton, *this ? GetPose().GetRig().bones[index].parent : baked::kNone}; }

Vec2 Bone::LocalPosition() const { return {Read(baked::kX), Read(baked::kY)}; }

void Bone::SetLocalPosition(Vec2 position) {
  Write(baked::kX, position.x);
  Write(baked::kY, position.y);
}

float Bone::Rotation() const { return Read(baked::kRotation); }

void Bone::SetRotation(float degrees) { Write(baked::kRotation, degrees); }

Vec2 Bone::Scale() const { return {Read(baked::kScaleX), Read(baked::kScaleY)}; }

void Bone::SetScale(Vec2 scale) {
  SetScaleX(scale.x);
  SetScaleY(scale.y);
}

void Bone::SetScaleX(float x) { Write(baked::kScaleX, x); }

void Bone::SetScaleY(float y) { Write(baked::kScaleY, y); }

float Bone::ShearX() const { return Read(baked::kShearX); }

Vec2 Bone::SkeletonPosition() const { return InSkeleton().origin; }

float Bone::SkeletonRotation() const { return Heading(InSkeleton().xAxis); }

// Carries the direction back into the parent's axes. The origin is cleared first, since a
// direction must not be shifted like a point.
float Bone::LocalRotationFor(float skeletonDegrees) const {
  Placement parent = GetPose().ParentOf(IndexToRead());
  parent.origin = {};
  const Vec2 direction = parent.Unapply(Direction(skeletonDegrees));
  // A negative x scale reverses the bone's axis. To head for 30 degrees under an unturned parent,
  // it needs a rotation of -150.
  return Heading(Read(baked::kScaleX) < 0 ? -direction : direction);
}

Vec3 Bone::WorldPosition() const { return skeleton ? skeleton->object.ToWorld(InSkeleton().origin) : Vec3(); }

float Bone::WorldHeading() const {
  return skeleton ? Heading(skeleton->object.WorldPlacement().ApplyToVector(InSkeleton().xAxis)) : 0;
}

const Pose& Bone::GetPose() const {
  static const Pose none(Rig::None());
  return skeleton ? *skeleton->pose : none;
}

const Placement& Bone::InSkeleton() const { return GetPose().Bones()[IndexToRead()]; }

float Bone::Read(int channel) const { return GetPose().Channel(IndexToRead() * baked::kChannelsPerBone + channel); }

void Bone::Write(int channel, float value) {
  if (*this) skeleton->pose->Write(index * baked::kChannelsPerBone + channel, value);
}

}  // namespace ww
