// The components that follow a skeleton's slots and bones.

#include "engine/skeleton/pose.h"
#include "engine/skeleton/skeleton.h"

namespace ww {
namespace {

// Compares exactly, so even the smallest move counts as a change.
bool Coincide(const Placement& a, const Placement& b) {
  return a.origin == b.origin && a.xAxis == b.xAxis && a.yAxis == b.yAxis;
}

}  // namespace

SlotCollider::SlotCollider(Skeleton& skeleton, std::string_view slot)
    : skeleton(&skeleton), slotName(slot), rig(skeleton.pose->HeldRig()), slot(skeleton.FindSlot(slot)) {}

// The order matters: Bounds brings the cached polygon up to date before it is tested, and spares
// the costlier test for points outside.
bool SlotCollider::Contains(Vec2 point) const { return Bounds().Contains(point) && PolygonContains(polygon, point); }

Rect SlotCollider::Bounds() const { return Polygon().empty() ? Rect{} : bounds; }

// Gives the corners in world space, or none while this is not running or the slot shows nothing
// with a polygon. The span points into the cache and holds only until the next rebuild.
std::span<const Vec2> SlotCollider::Polygon() const {
  if (!IsRunning() || !skeleton) return {};
  // A slot index means something only within its rig, so a new rig calls for another lookup by
  // name.
  if (rig != skeleton->pose->HeldRig()) {
    rig = skeleton->pose->HeldRig();
    slot = skeleton->FindSlot(slotName);
  }
  const baked::Attachment* attachment = skeleton->AttachmentIn(slot);
  if (!attachment || attachment->polygon.empty()) return {};

  const Pose& pose = *skeleton->pose;
  const Placement& inWorld = skeleton->object.WorldPlacement();
  // The corners depend on both the pose and the object's own placement, and a move of the object
  // does not change the pose's version.
  if (polygon.empty() || placedVersion != pose.Version() || !Coincide(placedAt, inWorld)) {
    const Placement bone = inWorld * pose.Bones()[rig->slots[slot].bone];
    polygon.clear();
    for (const baked::Point corner : attachment->polygon) polygon.push_back(bone.Apply({corner.x, corner.y}));
    bounds = Rect::Enclosing(polygon);
    placedVersion = pose.Version();
    placedAt = inWorld;
  }
  return polygon;
}

BoneFollower::BoneFollower(Skeleton& skeleton, std::string_view bone, bool followsRotation)
    : skeleton(&skeleton), bone(skeleton.FindBone(bone)), followsRotation(followsRotation) {}

// Without a skeleton the object stays where it was.
void BoneFollower::Follow() {
  if (!skeleton) return;
  object.SetPosition(bone.WorldPosition());
  if (!followsRotation) return;
  // Worked out in the parent's axes, since a mirror above turns a rotation the other way.
  const Vec3 ahead = object.Position() + Direction(bone.WorldHeading());
  // Subtracting two converted points leaves a pure direction, free of the parent's position. Under
  // a parent mirrored in x, a world heading of 30 degrees becomes a local rotation of 150.
  const Object* parent = object.Parent();
  object.SetLocalRotation(
      Heading(parent ? parent->ToLocal(ahead) - parent->ToLocal(object.Position()) : ahead - object.Position()));
}

}  // namespace ww
