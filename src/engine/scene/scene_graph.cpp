/*
 * Builds the tree of objects, makes the calls of their components and takes objects out again.
 * Components gathered during an assembly get their creation calls together when the outermost
 * assembly closes. Those waiting for a first frame get it in RunStarts, which also enters them in
 * the sorted phase lists that RunPhase walks. Destruction is deferred: doomed handles collect in
 * two lists until DestroyDoomed retires and removes them.
 */
#include "engine/scene/scene_graph.h"

#include <exception>

#include "engine/scene/world.h"

namespace ww {

SceneGraph& Graph() { return *World::Current().graph; }

SceneGraph::SceneGraph() : root(new Object("", 0)) {}

Object& SceneGraph::NewObject(std::string_view name, Object* parent) {
  if (!parent) parent = root.get();
  // The parent's list owns the object. Ids count up from 1, since the root alone has 0.
  Object& object = *parent->children.emplace_back(new Object(name, ++lastInstanceId));
  object.parent = parent;
  object.active = parent->active;
  return object;
}

// All creation calls come before the first enable call, so components made together can rely on
// each other. The end is fixed beforehand, because the calls may push a batch of their own, which
// a nested call handles and pops again. Indices are used since such a push may move the vector's
// storage.
void SceneGraph::Notify(size_t first) {
  const size_t end = affected.size();
  for (size_t i = first; i < end; ++i) affected[i]->CreateIfDue();
  for (size_t i = first; i < end; ++i) affected[i]->UpdateRunning();
  affected.resize(first);
}

void SceneGraph::FinishAssembly() {
  const size_t first = affected.size();
  for (Component* component : assembling) {
    if (!component) continue;
    component->assembling = false;
    affected.push_back(component);
  }
  // Cleared before the calls, or an assembly opened and closed by one of them would handle the
  // same components again.
  assembling.clear();
  Notify(first);
}

// Runs in rounds, so what a Start call brings in still starts within this call. Each round is
// sorted by execution order, then by age.
void SceneGraph::RunStarts() {
  while (!unstarted.empty()) {
    starting.clear();
    for (Component* component : unstarted) {
      if (component) starting.push_back(ScheduleOf(*component));
    }
    unstarted.clear();
    std::sort(starting.begin(), starting.end());

    for (const Scheduled& entry : starting) {
      Component& component = *entry.component;
      // The order of the two tests matters: a component that is not running leaves the round with
      // its started flag still false.
      if (!component.running || std::exchange(component.started, true)) continue;
      // Inserting at the upper bound keeps each list sorted: order 0, age 7 goes after order 0,
      // age 3 and before order 1, age 2.
      for (auto& phase : phases) phase.insert(std::upper_bound(phase.begin(), phase.end(), entry), entry);
      component.Start();
    }
  }
}

// Lists must not grow while this walks them, so no call made here may lead to RunStarts. Entries
// that are over are erased only after the walk, for the same reason.
void SceneGraph::RunPhase(Component::Phase phase, void (Component::*call)()) {
  std::vector<Scheduled>& entries = phases[phase];
  const auto isOver = [phase](const Scheduled& entry) {
    return !entry.component || (entry.component->declined & 1 << phase) != 0;
  };
  bool anyOver = false;
  for (const Scheduled& entry : entries) {
    if (isOver(entry)) {
      anyOver = true;
    } else if (entry.component->running) {
      (entry.component.Get()->*call)();
    }
  }
  if (anyOver) std::erase_if(entries, isOver);
}

void SceneGraph::Retire(Component& component) {
  // The flag is set before the calls, so a component that is retired again from within them is
  // left alone.
  if (std::exchange(component.retired, true)) return;
  component.UpdateRunning();
  if (component.created) component.OnDestroy();
}

void SceneGraph::RetireTree(Object& object) {
  // By index: the calls may add to the tree or take things out of it.
  for (size_t i = 0; i < object.components.size(); ++i) Retire(*object.components[i]);
  for (size_t i = 0; i < object.children.size();) {
    Object* child = object.children[i].get();
    RetireTree(*child);
    // A call may have moved the child elsewhere. Its successor then sits at the same index, which
    // must not be skipped.
    if (child->parent == &object) ++i;
  }
}

// Works in three passes, so every object listed is inactive before the first destroy call, and
// still in the tree while those calls run. Each pass tests the handles anew, since one may have
// emptied meanwhile.
void SceneGraph::DestroyTogether(std::span<const Handle<Object>> objects) {
  for (Object* object : objects) {
    if (object) object->SetActive(false);
  }
  for (Object* object : objects) {
    if (object) RetireTree(*object);
  }
  for (Object* object : objects) {
    if (object) object->Detach();
  }
}

void SceneGraph::DestroyDoomed() {
  while (!doomedObjects.empty() || !doomedComponents.empty()) {
    // The list is taken over first, so whatever the calls doom lands in a fresh one for the next
    // round.
    for (Component* component : std::exchange(doomedComponents, {})) {
      if (!component) continue;
      Retire(*component);
      std::erase_if(component->object.components, [component](const auto& owned) { return owned.get() == component; });
    }
    DestroyTogether(std::exchange(doomedObjects, {}));
  }
}

void SceneGraph::Clear(Spare spare) {
  // Again and again, since leaving objects may make new ones.
  do {
    DestroyDoomed();
    for (const auto& object : root->children) {
      if (spare == Spare::kNothing || !object->persistent) doomedObjects.emplace_back(object.get());
    }
  } while (!doomedObjects.empty());
}

Object& NewObject(std::string_view name, ObjectRef parent) { return Graph().NewObject(name, parent.Get()); }

Assembly::Assembly() : exceptionsAtStart(std::uncaught_exceptions()) { ++Graph().openAssemblies; }

// Only the outermost assembly acts. The creation calls run in here and may throw, which would end
// the program if the destructor were noexcept.
Assembly::~Assembly() noexcept(false) {
  SceneGraph& graph = Graph();
  if (--graph.openAssemblies > 0) return;
  // Compared with the count at the start, not with zero: an assembly opened while one exception
  // unwinds starts at 1, and only a second one means that its own building failed.
  if (std::uncaught_exceptions() > exceptionsAtStart) {
    // A half-built tree must never come to life.
    graph.assembling.clear();
  } else {
    graph.FinishAssembly();
  }
}

}  // namespace ww
