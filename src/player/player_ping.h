#pragma once

#include <span>

#include "engine/engine.h"

namespace ww {

/// Room that an edge marker takes along its edge: `centre` and `length` along it, and the range `low` to `high`
/// in which its centre stays on screen.
struct EdgeSlot {
  float centre = 0;
  float length = 0;
  float low = 0;
  float high = 0;
};

/// Slides the slots apart along the edge, keeping their order, so that none overlaps the next and each stays within
/// its range: each pushes those beyond it onwards, and where they run out of room they push back. Where the edge is
/// too short for all of them, they keep to their range and overlap.
void SpreadAlongEdge(std::span<EdgeSlot> slots);

/// A marker that points from the plane at a target, and goes when the target does.
class PlayerPing : public Component {
 public:
  enum class Type { Yellow, Red, Powerup };

  /// `parent` is an interface rectangle that covers the screen.
  static PlayerPing& Create(ObjectRef parent);
  /// Makes one among the mission's markers, and calls `Init`.
  static PlayerPing& Spawn(ObjectRef target, bool isOnScreenEdge, Type pingType);

  /// An edge marker shows only while its target is off screen; any other circles the plane.
  void Init(ObjectRef target, bool onScreenEdge, Type pingType);

  /// Spreads the edge markers that show beneath `parent` along their edges, so that none covers another.
  static void SpreadEdgeMarkers(const Object& parent);

  const Object* Target() const { return targetTransform; }
  Type Kind() const { return type; }

  void SetPing(bool visible) { SetActive(visible); }
  void SetBackgroundVisible(bool visible) { bgImage->color.a = visible ? 1 : 0; }
  void SetCenterVisible(bool visible) { image->color.a = visible ? 1 : 0; }
  void SetPingTexture(Picture picture) { image->picture = picture; }
  /// Off: the icon stays upright and only the arrow turns.
  void SetRotationEnabled(bool val) { allowRotation = val; }

  /// The icon, and the arrow behind it.
  Image* image = nullptr;
  Image* bgImage = nullptr;

 private:
  /// Which edge a shown edge marker is pinned to.
  enum class Edge { kNone, kLeft, kRight, kBottom, kTop };

  void LateUpdate() override;

  Handle<Object> targetTransform;
  Edge edge = Edge::kNone;
  /// Where its centre may go: the parent's rectangle less the margins.
  Rect room;
  /// The size that the margins were made from.
  Vec2 extent;
  CanvasGroup* canvasGroup = nullptr;
  /// The margin kept from the screen's edges.
  Vec2 offset;
  Type type = Type::Yellow;
  bool isOnScreenEdge = false;
  bool allowRotation = true;
};

}  // namespace ww
