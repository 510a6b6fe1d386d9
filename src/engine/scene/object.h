#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace ww {

class Component;
class Object;

/// An object argument, given as an object or one of its components, by reference, pointer or handle. May be null.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(std::nullptr_t) {}
  ObjectRef(Object& object) : object(&object) {}
  ObjectRef(Object* object) : object(object) {}
  ObjectRef(const Component& component);
  ObjectRef(const Component* component);
  template <class T>
  ObjectRef(const Handle<T>& handle) : ObjectRef(handle.Get()) {}

  Object* Get() const { return object; }

 private:
  Object* object = nullptr;
};

/// Which pose stays as it is when an object changes parent.
enum class Keep { kWorld, kLocal };

/// What a camera can leave out as a whole. Children are left out with their parent.
enum class ObjectLayer : std::uint8_t { kDefault, kBackgroundLayer };

/// How an interface object's rectangle hangs in its parent's. Anchors and pivot are fractions, (0, 0) bottom left.
struct Layout {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  /// Added to the span between the anchors: simply the size where they coincide.
  Vec2 sizeDelta;
};

/// A node of the scene: a name, a transform, children and components.
///
/// Under a canvas the local position is the anchored position, in canvas units, and the world position is in screen
/// pixels from the bottom left. Scale is planar, and may be zero or negative.
class Object final : public Tracked {
 public:
  ~Object();

  std::string name;
  std::string tag;
  ObjectLayer layer = ObjectLayer::kDefault;

  /// Unique within a run, and rising in order of creation.
  int InstanceId() const { return instanceId; }

  // Components. Include "engine/scene/component.h" to use these.
  template <class T, class... Args>
  T& Add(Args&&... args);
  /// Adds a child object that carries one new component: `root.AddChild<Skeleton>("Body", "mortar")`.
  template <class T, class... Args>
  T& AddChild(std::string_view childName, Args&&... args);
  template <class T>
  T* Get() const;
  /// On this object or the first descendant that has one, active or not.
  template <class T>
  T* GetInChildren() const;
  /// On this object or the nearest ancestor that has one.
  template <class T>
  T* GetInParents() const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  // The tree.
  Object* Parent() const;
  const std::vector<std::unique_ptr<Object>>& Children() const { return children; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  /// Null when out of range.
  Object* Child(int index) const;
  /// The first descendant of that name, active or not.
  Object* Find(std::string_view descendantName) const;
  /// Becomes the last child; null makes it a root of the scene.
  void SetParent(ObjectRef newParent, Keep keep = Keep::kWorld);
  /// Later siblings are drawn over earlier ones in the interface.
  void SetSiblingIndex(int index);

  // Life.
  bool IsActiveSelf() const { return activeSelf; }
  /// Active, and so are all its ancestors.
  bool IsActive() const { return active; }
  /// The enable and disable calls of the whole subtree run before this returns.
  void SetActive(bool value);
  /// Leaves at the end of the step, with its children. Handles hold until then.
  void Destroy();
  void DestroyAfter(float seconds);
  /// Makes it a root that survives scene loads.
  void Persist();

  // Position.
  Vec3 LocalPosition() const { return localPosition; }
  void SetLocalPosition(Vec3 position);
  void SetLocalX(float x) { SetLocalPosition({x, localPosition.y, localPosition.z}); }
  void SetLocalY(float y) { SetLocalPosition({localPosition.x, y, localPosition.z}); }
  Vec3 Position() const { return WorldPlacement().origin; }
  void SetPosition(Vec3 position);
  void Translate(Vec3 worldOffset);

  // Rotation about z, in degrees within [0, 360). The world rotation is the sum down the tree: mirrors do not alter it.
  float LocalRotation() const { return localRotation; }
  void SetLocalRotation(float degrees);
  float Rotation() const;
  void SetRotation(float degrees);
  void Rotate(float degrees) { SetLocalRotation(localRotation + degrees); }
  /// Degrees about its own x and y axes: 90 about x lays it flat, with its +y pointing away from the camera.
  Vec2 Tilt() const { return tilt; }
  void SetTilt(Vec2 degrees);

  // Scale.
  Vec2 Scale() const { return localScale; }
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale({scale, scale}); }
  void SetScaleX(float x) { SetScale({x, localScale.y}); }
  void SetScaleY(float y) { SetScale({localScale.x, y}); }
  /// The product of the scales down the tree.
  Vec2 WorldScale() const;

  const Placement& WorldPlacement() const {
    if (stale) Refresh();
    return placement;
  }
  Vec3 ToWorld(Vec3 localPoint) const { return WorldPlacement().Apply(localPoint); }
  Vec3 ToLocal(Vec3 worldPoint) const { return WorldPlacement().Unapply(worldPoint); }

  // The interface rectangle.
  const Layout& GetLayout() const { return layout; }
  void SetLayout(const Layout& value);
  void SetAnchors(Vec2 min, Vec2 max) { SetLayout({min, max, layout.pivot, layout.sizeDelta}); }
  void SetPivot(Vec2 pivot) { SetLayout({layout.anchorMin, layout.anchorMax, pivot, layout.sizeDelta}); }
  void SetSizeDelta(Vec2 delta) { SetLayout({layout.anchorMin, layout.anchorMax, layout.pivot, delta}); }
  Vec2 Size() const;
  /// The rectangle in its own coordinates, whose origin is the pivot.
  Rect LocalRect() const;
  Rect WorldRect() const { return WorldPlacement().ApplyToRect(LocalRect()); }

 private:
  friend class Component;
  friend class SceneGraph;

  Object(std::string_view name, int instanceId);
  void Adopt(std::unique_ptr<Component> component);
  void UpdateActive();
  void SpreadActive(std::vector<Component*>& affected);
  std::unique_ptr<Object> Detach();
  void Invalidate();
  void Refresh() const;
  Vec2 AnchorOffset() const;

  Object* parent = nullptr;
  std::vector<std::unique_ptr<Object>> children;
  std::vector<std::unique_ptr<Component>> components;
  Vec3 localPosition;
  Vec2 localScale{1, 1};
  float localRotation = 0;
  Vec2 localRight{1, 0};
  Vec2 tilt;
  Layout layout;
  mutable Placement placement;
  mutable Vec2 size;
  int instanceId;
  mutable bool stale = true;
  bool activeSelf = true;
  bool active = true;
  bool doomed = false;
  bool persistent = false;
};

/// A new, active object at its parent's origin, or a root of the scene.
Object& NewObject(std::string_view name, ObjectRef parent = nullptr);

/// While one exists, new components wait for their creation and enable calls, so that a template can build and wire
/// its whole tree first. The calls run, for those then active, when the outermost one ends. Scenes are built in one.
///
///     Mortar& Mortar::Create(ObjectRef parent) {
///       Assembly assembly;
///       Mortar& mortar = NewObject("Mortar", parent).Add<Mortar>();
///       mortar.body = &mortar.object.AddChild<Skeleton>("Body", "mortar");
///       return mortar;
///     }
class Assembly {
 public:
  Assembly();
  ~Assembly() noexcept(false);
  Assembly(const Assembly&) = delete;
  Assembly& operator=(const Assembly&) = delete;

 private:
  int exceptionsAtStart;
};

}  // namespace ww
