/*
 * Tracks the mouse and fingers and delivers hover, press, drag and click calls to the targets
 * under them. Move, Down and Up first go through Track, which stores the event and updates the
 * hover, so they work with what is under the pointer now. Each pointer holds a Contact per realm,
 * so one press can reach an interface target and a world target at once.
 */
#include "engine/ui/pointer_router.h"

namespace ww {
namespace {

/// Canvas units that a press must travel to become a drag.
constexpr float kDragThreshold = 10;

void Call(PointerTarget* target, PointerHandler PointerTarget::*handler, const PointerEvent& event) {
  // A copy, since the handler may replace itself.
  if (target && target->*handler) PointerHandler(target->*handler)(event);
}

bool IsDraggable(const PointerTarget* target) {
  return target && (target->onDragBegin || target->onDrag || target->onDragEnd);
}

}  // namespace

void PointerRouter::Register(PointerTarget& target) {
  // Sweeping null handles keeps the rest in order of registration, which InterfaceHits and
  // TargetAt rely on to settle ties.
  std::erase(targets, nullptr);
  targets.emplace_back(&target);
}

std::vector<PointerRouter::Hit> PointerRouter::InterfaceHits(Vec2 pixel) {
  std::vector<PointerTarget*> covering;
  for (PointerTarget* target : targets) {
    if (target && target->IsRunning() && target->Covers(pixel)) covering.push_back(target);
  }
  std::vector<Hit> hits;
  if (covering.empty()) return hits;

  CollectInterface(items);
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    for (auto target = covering.rbegin(); item->takesPointer && target != covering.rend(); ++target) {
      if (&(*target)->object == item->object) hits.push_back({*target, item->interactable && (*target)->interactable});
    }
  }
  return hits;
}

PointerTarget* PointerRouter::TargetAt(Realm realm, Vec2 pixel) {
  if (realm == kInterface) {
    const std::vector<Hit> hits = InterfaceHits(pixel);
    // Only the front hit counts: if it does not answer, no interface target beneath it gets the
    // pointer either.
    return !hits.empty() && hits.front().answers ? hits.front().target : nullptr;
  }
  PickTarget* best = nullptr;
  for (PointerTarget* target : targets) {
    auto* pick = target && target->IsRunning() ? dynamic_cast<PickTarget*>(target) : nullptr;
    // The >= lets a later target win a tie. Whether it is interactable is checked after the
    // choice, so a disabled winner still hides the others.
    if (pick && (!best || pick->priority >= best->priority) && pick->Covers(pixel)) best = pick;
  }
  return best && best->interactable ? best : nullptr;
}

PointerRouter::Pointer& PointerRouter::Track(const PointerEvent& event) {
  auto known = std::ranges::find(pointers, event.pointer, [](const Pointer& pointer) { return pointer.last.pointer; });
  Pointer& pointer = known != pointers.end() ? *known : pointers.emplace_back();
  pointer.last = event;
  Hover(pointer);
  return pointer;
}

void PointerRouter::Hover(Pointer& pointer) {
  for (Realm realm : {kInterface, kWorld}) {
    PointerTarget* now = TargetAt(realm, pointer.last.position);
    // The new target is stored before the handlers run, so they find the hover already up to date.
    PointerTarget* before = std::exchange(pointer.contacts[realm].hovered, now);
    if (before == now) continue;
    Call(before, &PointerTarget::onExit, pointer.last);
    Call(now, &PointerTarget::onEnter, pointer.last);
  }
}

void PointerRouter::Move(const PointerEvent& event) {
  Pointer& pointer = Track(event);
  // At 1.8 pixels per canvas unit a press must travel more than 18 pixels. Once set, dragging
  // lasts until LetGo, even if the pointer comes back.
  const bool travelled = Distance(event.position, pointer.pressedAt) > kDragThreshold * Canvas::PixelsPerUnit();
  for (Contact& contact : pointer.contacts) {
    Call(contact.hovered, &PointerTarget::onMove, event);
    if (!contact.dragging && travelled && IsDraggable(contact.pressed)) {
      contact.dragging = true;
      Call(contact.pressed, &PointerTarget::onDragBegin, event);
    }
    if (contact.dragging) Call(contact.pressed, &PointerTarget::onDrag, event);
  }
}

void PointerRouter::Down(const PointerEvent& event) {
  Pointer& pointer = Track(event);
  pointer.pressedAt = event.position;
  for (Contact& contact : pointer.contacts) {
    contact.pressed = contact.hovered;
    Call(contact.pressed, &PointerTarget::onDown, event);
  }
}

void PointerRouter::Up(const PointerEvent& event) {
  for (Contact& contact : Track(event).contacts) {
    // Worked out before LetGo, which clears both pressed and dragging.
    PointerTarget* clicked =
        !contact.dragging && contact.pressed.Get() == contact.hovered.Get() ? contact.pressed.Get() : nullptr;
    LetGo(contact, event);
    // The onUp handler may have hidden the target, hence the IsRunning check at this point.
    if (clicked && clicked->IsRunning() && clicked->onClick) std::function(clicked->onClick)();
  }
}

void PointerRouter::LetGo(Contact& contact, const PointerEvent& event) {
  PointerTarget* pressed = std::exchange(contact.pressed, nullptr);
  Call(pressed, &PointerTarget::onUp, event);
  if (std::exchange(contact.dragging, false)) Call(pressed, &PointerTarget::onDragEnd, event);
}

void PointerRouter::Remove(int id) {
  const auto known = std::ranges::find(pointers, id, [](const Pointer& pointer) { return pointer.last.pointer; });
  if (known == pointers.end()) return;
  // Copied out and erased first, so the handlers below work on a copy that changes to the list
  // cannot touch.
  Pointer pointer = *known;
  pointers.erase(known);
  for (Contact& contact : pointer.contacts) {
    LetGo(contact, pointer.last);
    Call(contact.hovered, &PointerTarget::onExit, pointer.last);
  }
}

void PointerRouter::Refresh() {
  for (Pointer& pointer : pointers) Hover(pointer);
}

}  // namespace ww
