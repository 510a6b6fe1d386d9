#pragma once

#include <string_view>

#include "engine/engine.h"
#include "engine/scene/world.h"

// Finding things in the running scene, as a player's eyes would.
namespace ww {

/// Calls `visit` for every running component of that class, in tree order.
template <class T, class Visit>
void ForEachRunning(const Visit& visit, const Object& under = World::Current().Root()) {
  for (const auto& component : under.Components()) {
    if (T* match = component->IsRunning() ? dynamic_cast<T*>(component.get()) : nullptr) visit(*match);
  }
  for (const auto& child : under.Children()) {
    if (child->IsActive()) ForEachRunning<T>(visit, *child);
  }
}

/// The first of them, or null.
template <class T>
T* FindRunning(const Object& under = World::Current().Root()) {
  T* first = nullptr;
  ForEachRunning<T>([&](T& match) { first = first ? first : &match; }, under);
  return first;
}

/// The control of that name that is in use: active, and in no closed screen. Null if there is none.
Object* FindControl(std::string_view name, Object& under = World::Current().Root());
/// The same, but throws if there is none.
Object& Control(std::string_view name);

/// Where a control is on the screen, be it in the interface or in the world.
Vec2 PixelOf(const Object& control);
inline Vec2 PixelOf(std::string_view name) { return PixelOf(Control(name)); }

}  // namespace ww
