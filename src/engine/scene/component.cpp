/*
 * Moves a component through creation, enabling and disabling as its own flags and its object's
 * activity change. Removal and first-frame calls are only queued on the graph.
 */
#include "engine/scene/component.h"

#include "engine/scene/routines.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/world.h"

namespace ww {

// `Object::Add` must set `underConstruction` just before this runs; ages rise from 1, or from
// wherever `lastAge` stands.
Component::Component() : object(*underConstruction), age(++Graph().lastAge) {}

void Component::SetEnabled(bool value) {
  enabled = value;
  UpdateRunning();
}

void Component::RemoveComponent() { Graph().doomedComponents.emplace_back(this); }

void Component::Run(Routine routine) { World::Current().routines->Start(std::move(routine), *this, Life()); }

void Component::Run(Routine routine, const TweenId& id) {
  World::Current().routines->Start(std::move(routine), *this, id.Life());
}

void Component::CreateIfDue() {
  if (created || assembling || retired || !object.IsActive()) return;
  created = true;
  OnCreate();
}

void Component::UpdateRunning() {
  const bool shouldRun = created && enabled && !retired && object.IsActive();
  if (shouldRun == running) return;
  // Set before the calls, so that a nested `SetEnabled` compares against the new state.
  running = shouldRun;
  if (!running) return OnDisable();
  if (!started) Graph().unstarted.emplace_back(this);
  OnEnable();
}

}  // namespace ww
