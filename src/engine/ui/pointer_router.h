#pragma once

#include <array>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

namespace ww {

/// Turns the moves and presses of the mouse and each finger into calls on the targets under them. The interface and
/// the world are served separately.
class PointerRouter {
 public:
  struct Hit {
    PointerTarget* target;
    bool answers;
  };

  void Register(PointerTarget& target);
  /// Topmost first.
  std::vector<Hit> InterfaceHits(Vec2 pixel);

  void Move(const PointerEvent& event);
  void Down(const PointerEvent& event);
  void Up(const PointerEvent& event);
  /// The pointer is gone: what it pressed is let go without a click.
  void Remove(int pointer);
  /// Once a step, since targets also come and go under a resting pointer.
  void Refresh();

 private:
  enum Realm { kInterface, kWorld, kRealmCount };

  struct Contact {
    Handle<PointerTarget> hovered;
    Handle<PointerTarget> pressed;
    bool dragging = false;
  };

  struct Pointer {
    PointerEvent last;
    Vec2 pressedAt = {};
    std::array<Contact, kRealmCount> contacts = {};
  };

  Pointer& Track(const PointerEvent& event);
  PointerTarget* TargetAt(Realm realm, Vec2 pixel);
  void Hover(Pointer& pointer);
  static void LetGo(Contact& contact, const PointerEvent& event);

  std::vector<Handle<PointerTarget>> targets;
  std::vector<Pointer> pointers;
  std::vector<InterfaceItem> items;
};

}  // namespace ww
