/*
 * Keeps a table of generations, one per slot, against which lifelines are checked; slots are
 * reused.
 */
#include "engine/base/handle.h"

#include <vector>

namespace ww {
namespace {

struct Slots {
  std::vector<std::uint32_t> generations;
  std::vector<std::uint32_t> free;
};

Slots& AllSlots() {
  static Slots slots;
  return slots;
}

}  // namespace

Tracked::Tracked() {
  Slots& slots = AllSlots();
  if (slots.free.empty()) {
    slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
    slots.generations.push_back(1);
    // Growing the table may move it, so the pointer that lifelines read through is refreshed.
    Lifeline::generations = slots.generations.data();
  }
  life.slot = slots.free.back();
  life.generation = slots.generations[life.slot];
  slots.free.pop_back();
}

Tracked::~Tracked() {
  // Must precede the slot's reuse, or old lifelines would match its next holder.
  Renew();
  AllSlots().free.push_back(life.slot);
}

void Tracked::Renew() {
  // Generation 0 stands for "never existed".
  if (++life.generation == 0) life.generation = 1;
  AllSlots().generations[life.slot] = life.generation;
}

}  // namespace ww
