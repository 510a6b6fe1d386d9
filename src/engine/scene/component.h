#pragma once

#include <utility>

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace ww {

class Graphic;

/// Behaviour attached to an object. Made only by `Object::Add`; `object` is already valid in the constructor.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  Object& object;
  /// Lower runs first, within the first-frame calls and each kind of per-frame call; ties go by age. Set it before
  /// the first frame.
  int executionOrder = 0;

  Vec3 Position() const { return object.Position(); }
  void SetPosition(Vec3 position) { object.SetPosition(position); }
  bool IsActive() const { return object.IsActive(); }
  void SetActive(bool value) { object.SetActive(value); }

  /// A disabled component gets no first-frame or per-frame call and is not drawn; its routines and tweens go on.
  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  /// Enabled, on an active object.
  bool IsRunning() const { return running; }
  /// Takes this component off its object at the end of the step.
  void RemoveComponent();

  /// Runs a routine at once, up to its first wait. It ends when this component goes, when its object is next
  /// deactivated, at `StopRoutines`, or when `id` is killed (which is how routines are stopped by name).
  void Run(Routine routine);
  void Run(Routine routine, const TweenId& id);
  void StopRoutines() { ++routineEpoch; }

  virtual const Graphic* AsGraphic() const { return nullptr; }

 protected:
  Component();

  /// Once, when its object is first active (see `Assembly`).
  virtual void OnCreate() {}
  /// Whenever it begins or stops running, also through an ancestor; a running one is disabled before it is destroyed.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// Once, before its first frame.
  virtual void Start() {}
  /// As it leaves, if it was ever created: also on a scene load and on quitting. The rest of its tree still exists.
  virtual void OnDestroy() {}

  // A component that does not override one of these is called once and then no more, so never call these defaults.
  /// Every 1/60 s of scaled time.
  virtual void PhysicsUpdate() { Decline(kPhysics); }
  /// Every step, at time scale 0 too.
  virtual void Update() { Decline(kUpdate); }
  /// For the engine's own animation, after the tweens.
  virtual void Animate() { Decline(kAnimate); }
  /// Every step, after updates, routines, tweens and skeletons.
  virtual void LateUpdate() { Decline(kLate); }

 private:
  friend class Object;
  friend class Routines;
  friend class SceneGraph;

  enum Phase : std::uint8_t { kPhysics, kUpdate, kAnimate, kLate, kPhaseCount };

  void Decline(Phase phase) { declined |= static_cast<std::uint8_t>(1 << phase); }
  void CreateIfDue();
  void UpdateRunning();

  static inline Object* underConstruction = nullptr;

  int age;
  unsigned routineEpoch = 0;
  std::uint8_t declined = 0;
  bool enabled = true;
  bool assembling = true;
  bool created = false;
  bool running = false;
  bool started = false;
  bool retired = false;
};

inline ObjectRef::ObjectRef(const Component& component) : object(&component.object) {}
inline ObjectRef::ObjectRef(const Component* component) : object(component ? &component->object : nullptr) {}

template <class T, class... Args>
T& Object::Add(Args&&... args) {
  Component::underConstruction = this;
  T* component = new T(std::forward<Args>(args)...);
  Adopt(std::unique_ptr<Component>(component));
  return *component;
}

template <class T, class... Args>
T& Object::AddChild(std::string_view childName, Args&&... args) {
  return NewObject(childName, this).Add<T>(std::forward<Args>(args)...);
}

template <class T>
T* Object::Get() const {
  for (const auto& component : components) {
    if (T* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

template <class T>
T* Object::GetInChildren() const {
  if (T* own = Get<T>()) return own;
  for (const auto& child : children) {
    if (T* match = child->GetInChildren<T>()) return match;
  }
  return nullptr;
}

template <class T>
T* Object::GetInParents() const {
  if (T* own = Get<T>()) return own;
  return parent ? parent->GetInParents<T>() : nullptr;
}

}  // namespace ww
