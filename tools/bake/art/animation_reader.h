#pragma once

#include <string>
#include <vector>

#include "art/source_node.h"
#include "engine/assets/baked_format.h"

namespace ww::bake {

/// Adds the animations of a rig file to `rig`, whose bones, slots and rest pose are complete. `unit` is the length in
/// the game of one unit of the drawing.
void ReadAnimations(const Node& animations, float unit, baked::Rig& rig, Mistakes& mistakes);

/// The index of the element called `name`. Fails at `where` if there is no such `kind` of thing.
template <class Named>
int Resolve(const std::vector<Named>& elements, const std::string& name, const std::string& kind, const Node& where) {
  const int index = baked::IndexOf(elements, name);
  if (index == baked::kNone) where.Fail("there is no " + kind + " \"" + name + '"');
  return index;
}

}  // namespace ww::bake
