#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace ww {

class Collider;

struct PointerEvent {
  static constexpr int kMouse = -1;
  /// In pixels.
  Vec2 position;
  /// A finger, or `kMouse` with its left button.
  int pointer = kMouse;
};

using PointerHandler = std::function<void(const PointerEvent&)>;

/// Makes its object's rectangle take the mouse and fingers. Only these stop the pointer, and the topmost gets it, so
/// one without handlers is a blocker. Each finger is a pointer of its own, which enters as it lands and leaves as it
/// lifts. Handlers may replace themselves or hide the object.
class PointerTarget : public Component {
 public:
  PointerTarget();

  /// Whether that pixel is on it, whatever lies on top.
  virtual bool Covers(Vec2 pixel) const;

  PointerHandler onEnter;
  PointerHandler onExit;
  PointerHandler onMove;
  PointerHandler onDown;
  /// Goes to whoever got the down, wherever the pointer is, even if hidden since.
  PointerHandler onUp;
  /// After the up, if the pointer is still over it and it was not dragged.
  std::function<void()> onClick;
  // A target with any of these is dragged once the pointer has moved a little.
  PointerHandler onDragBegin;
  PointerHandler onDrag;
  PointerHandler onDragEnd;

  /// Off: it still stops the pointer but does not answer.
  bool interactable = true;
};

/// Takes the pointer in the world, by a collider seen through the main camera. The interface does not shield it.
class PickTarget : public PointerTarget {
 public:
  explicit PickTarget(Collider& collider, int priority = 0);

  bool Covers(Vec2 pixel) const override;

  Collider& collider;
  /// Of several under the pointer the highest wins, and then the latest made.
  int priority;
};

/// The topmost target of the interface at that pixel, or null.
PointerTarget* InterfaceTargetAt(Vec2 pixel);
/// All of them, topmost first.
std::vector<PointerTarget*> InterfaceTargetsAt(Vec2 pixel);
/// Whether the mouse or the first finger is over any.
bool IsPointerOverInterface();

}  // namespace ww
