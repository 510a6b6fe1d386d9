/*
 * Keeps the object tree with its transforms, rectangles and activity. Setters store local values
 * and mark the subtree stale; world placement and size are worked out from the parent at the next
 * read. A change of activity first sets the flags down the whole subtree and only then notifies
 * the components. Destruction is only queued on the graph.
 */
#include "engine/scene/object.h"

#include "engine/scene/scene_graph.h"
#include "engine/tween/tween.h"

namespace ww {
namespace {

bool IsMirrored(const Object& object) {
  const Vec2 scale = object.WorldScale();
  return scale.x < 0 || scale.y < 0;
}

/// The scale that gives `world` under a parent's; where the parent has none, any will do.
float ScaleUnder(float parent, float world, float present) { return parent == 0 ? present : world / parent; }

}  // namespace

Object::Object(std::string_view name, int instanceId) : name(name), instanceId(instanceId) {}

Object::~Object() = default;

// The pointer is noted before ownership moves, as `component` is null afterwards. With no assembly
// open, the finishing step runs before `Add` returns.
void Object::Adopt(std::unique_ptr<Component> component) {
  SceneGraph& graph = Graph();
  graph.assembling.emplace_back(component.get());
  components.push_back(std::move(component));
  if (graph.openAssemblies == 0) graph.FinishAssembly();
}

// The scene's root stays hidden: an object directly under it reports null.
Object* Object::Parent() const { return parent && parent->parent ? parent : nullptr; }

Object* Object::Child(int index) const { return index >= 0 && index < ChildCount() ? children[index].get() : nullptr; }

// Depth first: a child's whole subtree is searched before its next sibling.
Object* Object::Find(std::string_view descendantName) const {
  for (const auto& child : children) {
    if (child->name == descendantName) return child.get();
    if (Object* found = child->Find(descendantName)) return found;
  }
  return nullptr;
}

// Leaves `parent` as it was and the object unowned by the tree, so the caller must insert the
// result again.
std::unique_ptr<Object> Object::Detach() {
  auto& siblings = parent->children;
  // From the back, where newly made objects are.
  const auto place =
      std::find_if(siblings.rbegin(), siblings.rend(), [this](const auto& o) { return o.get() == this; });
  std::unique_ptr<Object> self = std::move(*place);
  // `place` is a reverse iterator; the base of the one after it points at the same element, now an
  // empty pointer.
  siblings.erase(std::next(place).base());
  return self;
}

void Object::SetParent(ObjectRef newParent, Keep keep) {
  Object* target = newParent.Get() ? newParent.Get() : &Graph().Root();
  // An object cannot go under itself or its own descendant, which would cut the loop off from the
  // root; such a call changes nothing.
  for (const Object* ancestor = target; ancestor; ancestor = ancestor->parent) {
    if (ancestor == this) return;
  }
  // The world pose is read while the old parent still defines it.
  const Placement before = WorldPlacement();
  const float rotation = Rotation();
  const Vec2 scale = WorldScale();
  const bool throughMirror = IsMirrored(*parent) || IsMirrored(*target);

  std::unique_ptr<Object> self = Detach();
  target->children.push_back(std::move(self));
  parent = target;
  Invalidate();

  if (keep == Keep::kWorld) {
    const Vec2 outer = target->WorldScale();
    // World scale 2 under a parent of scale 4 gives a local 0.5. Scale comes first because the
    // mirror case below reads the new `localScale`.
    SetScale({ScaleUnder(outer.x, scale.x, localScale.x), ScaleUnder(outer.y, scale.y, localScale.y)});
    SetPosition(before.origin);
    SetRotation(rotation);
    // A mirror reverses the sense of turns, so the sum of rotations would not keep the look.
    if (throughMirror) {
      const Placement& frame = target->WorldPlacement();
      // The old x axis in the new parent's coordinates. Multiplying by the local scale cancels its
      // sign, leaving the unscaled heading: a world turn of 30 under a parent of scale (-1, 1)
      // gives 330, where the sum would give 30. At zero scale there is no heading, and the sum
      // stays.
      const Vec2 right = frame.Unapply(frame.origin + before.xAxis).xy() * localScale.x;
      if (right != Vec2{}) SetLocalRotation(Heading(right));
    }
  }
  // The new parent may differ in activity from the old one.
  UpdateActive();
}

void Object::SetSiblingIndex(int index) {
  std::unique_ptr<Object> self = Detach();
  // The count is taken after removal, so of three siblings index 5 becomes 2, the last place; a
  // negative index becomes 0.
  parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

void Object::SetActive(bool value) {
  activeSelf = value;
  UpdateActive();
}

void Object::UpdateActive() {
  if (active == (activeSelf && parent->active)) return;
  SceneGraph& graph = Graph();
  // The list is shared, so `first` marks where this change's components begin.
  const size_t first = graph.affected.size();
  SpreadActive(graph.affected);
  graph.Notify(first);
}

void Object::SpreadActive(std::vector<Component*>& affected) {
  active = activeSelf && parent->active;
  for (const auto& component : components) {
    // Moves the epoch on, so routines begun before this do not resume after reactivation.
    if (!active) component->StopRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : children) {
    // A child switched off by itself is inactive either way, so its subtree has nothing to change.
    if (child->activeSelf) child->SpreadActive(affected);
  }
}

void Object::Destroy() {
  // The flag keeps a second call from queueing the object twice.
  if (!std::exchange(doomed, true)) Graph().doomedObjects.emplace_back(this);
}

void Object::DestroyAfter(float seconds) {
  After(*this, seconds, [this] { Destroy(); });
}

void Object::Persist() {
  SetParent(nullptr);
  persistent = true;
}

void Object::SetLocalPosition(Vec3 position) {
  localPosition = position;
  Invalidate();
}

void Object::SetPosition(Vec3 position) {
  // Takes off the anchor offset that `Refresh` adds.
  SetLocalPosition(Parent() ? parent->ToLocal(position) - AnchorOffset() : position);
}

void Object::Translate(Vec3 worldOffset) {
  // As a direction, so that a small step is not lost beside a large position.
  Placement axes = parent->WorldPlacement();
  axes.origin = {};
  SetLocalPosition(localPosition + axes.Unapply(worldOffset));
}

void Object::SetLocalRotation(float degrees) {
  localRotation = WrapDegrees(degrees);
  localRight = Direction(localRotation);
  Invalidate();
}

float Object::Rotation() const { return parent ? WrapDegrees(parent->Rotation() + localRotation) : 0; }

void Object::SetRotation(float degrees) { SetLocalRotation(degrees - parent->Rotation()); }

void Object::SetTilt(Vec2 degrees) {
  tilt = degrees;
  Invalidate();
}

void Object::SetScale(Vec2 scale) {
  localScale = scale;
  Invalidate();
}

Vec2 Object::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

void Object::SetLayout(const Layout& value) {
  layout = value;
  Invalidate();
}

Vec2 Object::Size() const {
  if (stale) Refresh();
  return size;
}

Rect Object::LocalRect() const {
  // `Size()` refreshes first, so the next line can read `size` directly. A 100 by 40 box with a
  // central pivot has its corner at (-50, -20).
  const Vec2 corner = -(Size() * layout.pivot);
  return {corner, corner + size};
}

// From the parent's pivot to the pivot's place between the anchors: with both anchors at x = 1 in
// a parent 200 wide with a central pivot, 100.
Vec2 Object::AnchorOffset() const {
  const Vec2 anchor = layout.anchorMin + (layout.anchorMax - layout.anchorMin) * layout.pivot;
  return parent->Size() * (anchor - parent->layout.pivot);
}

void Object::Invalidate() {
  // The children of a stale object are stale already.
  if (std::exchange(stale, true)) return;
  for (const auto& child : children) child->Invalidate();
}

// Reading the parent's placement refreshes it first, so a fresh object never has a stale ancestor;
// `Invalidate` relies on this to stop early.
void Object::Refresh() const {
  stale = false;
  if (!parent) return;
  Placement local{localRight * localScale.x, Vec2{-localRight.y, localRight.x} * localScale.y,
                  localPosition + AnchorOffset()};
  if (tilt != Vec2{}) {
    // Tilt shortens each axis in the plane and moves the rest into z.
    local.xAxis = {local.xAxis.xy() * CosDegrees(tilt.y), -localScale.x * SinDegrees(tilt.y)};
    local.yAxis = {local.yAxis.xy() * CosDegrees(tilt.x), localScale.y * SinDegrees(tilt.x)};
  }
  placement = parent->WorldPlacement() * local;
  // Anchors 0 to 1 in a parent 200 wide with a delta of -20 give 180.
  size = parent->size * (layout.anchorMax - layout.anchorMin) + layout.sizeDelta;
}

}  // namespace ww
