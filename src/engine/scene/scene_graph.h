#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace ww {

/// Owns the tree of objects and makes the calls of their components. Objects and components are deleted only by
/// `DestroyDoomed` and `Clear`, so plain pointers hold throughout any other call.
class SceneGraph {
 public:
  SceneGraph();

  Object& Root() const { return *root; }
  Object& NewObject(std::string_view name, Object* parent);

  void RunStarts();
  void RunPhysics() { RunPhase(Component::kPhysics, &Component::PhysicsUpdate); }
  void RunUpdates() { RunPhase(Component::kUpdate, &Component::Update); }
  void RunAnimation() { RunPhase(Component::kAnimate, &Component::Animate); }
  void RunLateUpdates() { RunPhase(Component::kLate, &Component::LateUpdate); }
  void DestroyDoomed();

  enum class Spare { kPersistent, kNothing };
  void Clear(Spare spare);

 private:
  friend class Assembly;
  friend class Component;
  friend class Object;

  struct Scheduled {
    Handle<Component> component;
    int order;
    int age;

    bool operator<(const Scheduled& other) const {
      return order != other.order ? order < other.order : age < other.age;
    }
  };

  static Scheduled ScheduleOf(Component& component) { return {&component, component.executionOrder, component.age}; }
  static void Retire(Component& component);
  static void RetireTree(Object& object);
  static void DestroyTogether(std::span<const Handle<Object>> objects);

  /// Makes the creation calls, and then the enable and disable calls, of `affected` from index `first` on.
  void Notify(size_t first);
  void FinishAssembly();
  void RunPhase(Component::Phase phase, void (Component::*call)());

  std::unique_ptr<Object> root;
  std::array<std::vector<Scheduled>, Component::kPhaseCount> phases;
  std::vector<Handle<Component>> unstarted;
  std::vector<Scheduled> starting;
  std::vector<Handle<Component>> assembling;
  /// A stack, since the calls may activate further objects.
  std::vector<Component*> affected;
  std::vector<Handle<Object>> doomedObjects;
  std::vector<Handle<Component>> doomedComponents;
  int openAssemblies = 0;
  int lastInstanceId = 0;
  int lastAge = 0;
};

/// The running world's.
SceneGraph& Graph();

}  // namespace ww
