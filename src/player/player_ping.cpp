/*
 * Keeps markers on the interface that point from the plane at targets. Spawn builds a marker under
 * the mission's parent and Init sets its look and margin. After that, a marker's LateUpdate
 * projects the target into the parent's rectangle, clamps the place to the room inside the margins
 * and records which edge it is pinned to. EdgeMarkerSpread, added to the parent and run after the
 * markers, then uses those records to slide markers on the same edge apart.
 */
#include "player/player_ping.h"

#include <algorithm>
#include <vector>

#include "core/mission/game_manager.h"
#include "mission_ui/hud/player_hud.h"
#include "player/player_controller.h"

namespace ww {
namespace {

constexpr Vec2 kIconSize{52, 52};
constexpr Color kArrowColor = Color::Hex(0xffe27a);
// Turns a marker's size into the margin for its centre: 52 gives about 34.7, which is half the
// icon plus some 8.7 of clearance. LateUpdate divides by the same factor to get the size back.
constexpr float kSizeToMargin = 1 / 1.5f;
constexpr float kNearDistance = 2;
/// After every marker has been placed.
constexpr int kAfterTheMarkers = 1;

/// Keeps the edge markers beneath its object apart.
class EdgeMarkerSpread : public Component {
 public:
  EdgeMarkerSpread() { executionOrder = kAfterTheMarkers; }

 private:
  void LateUpdate() override { PlayerPing::SpreadEdgeMarkers(object); }
};

}  // namespace

void SpreadAlongEdge(std::span<EdgeSlot> slots) {
  // Pointers are sorted rather than the slots, so the caller can still match each slot to its
  // marker by index.
  std::vector<EdgeSlot*> order(slots.size());
  std::ranges::transform(slots, order.begin(), [](EdgeSlot& slot) { return &slot; });
  std::ranges::stable_sort(order, {}, &EdgeSlot::centre);
  const auto gap = [](const EdgeSlot& a, const EdgeSlot& b) { return (a.length + b.length) / 2; };
  // Pushes upwards, which can cram the last slots together at `high`; the second loop resolves
  // that. With length 20 and `high` 100, centres 95 and 98 become 95 and 115, cut to 100, and the
  // way back moves the first to 80.
  for (std::size_t i = 0; i < order.size(); ++i) {
    EdgeSlot& slot = *order[i];
    if (i > 0) slot.centre = std::max(slot.centre, order[i - 1]->centre + gap(*order[i - 1], slot));
    slot.centre = std::min(slot.centre, slot.high);
  }
  for (std::size_t i = order.size(); i-- > 0;) {
    EdgeSlot& slot = *order[i];
    if (i + 1 < order.size()) slot.centre = std::min(slot.centre, order[i + 1]->centre - gap(slot, *order[i + 1]));
    // Applied last, so on an edge that is too short the range wins over the gap.
    slot.centre = std::max(slot.centre, slot.low);
  }
}

PlayerPing& PlayerPing::Create(ObjectRef parent) {
  Assembly assembly;
  Box root = Box("PlayerPing").In(parent).At(anchor::kBottomLeft, {}).Size(kIconSize).With<PlayerPing>();
  PlayerPing& ping = root.Get<PlayerPing>();
  // The parent gets one spreader, however many markers are made beneath it.
  if (Object* markers = parent.Get(); !markers->Get<EdgeMarkerSpread>()) markers->Add<EdgeMarkerSpread>();
  // Unseen until it has first been placed.
  root.Group(0)
      .As(ping.canvasGroup)
      .Children({
          Box("Arrow").Image("controls/arrow", kArrowColor).As(ping.bgImage),
          Box("Icon").Stretch().Image("controls/goal").As(ping.image),
      });
  return ping;
}

PlayerPing& PlayerPing::Spawn(ObjectRef target, bool isOnScreenEdge, Type pingType) {
  PlayerPing& ping = Create(Director().playerPingParent);
  ping.Init(target, isOnScreenEdge, pingType);
  return ping;
}

void PlayerPing::Init(ObjectRef target, bool onScreenEdge, Type pingType) {
  targetTransform = target.Get();
  isOnScreenEdge = onScreenEdge;
  type = pingType;
  offset = isOnScreenEdge ? bgImage->object.Size() * kSizeToMargin : Vec2{};
  if (pingType == Type::Yellow) return;

  const bool red = pingType == Type::Red;
  SetPingTexture(red ? "controls/danger" : "controls/supply");
  SetRotationEnabled(!red);
  SetBackgroundVisible(false);
  object.SetSizeDelta(kIconSize * (red ? 1.3f : 1.2f));
  // Has to follow the resize, as the margin comes from the new size: a red marker of 67.6 keeps
  // about 45.
  offset = object.Size() * kSizeToMargin;
}

void PlayerPing::SpreadEdgeMarkers(const Object& parent) {
  for (const Edge side : {Edge::kLeft, Edge::kRight, Edge::kBottom, Edge::kTop}) {
    const bool upright = side == Edge::kLeft || side == Edge::kRight;
    const auto along = [upright](Vec2 v) { return upright ? v.y : v.x; };
    std::vector<PlayerPing*> pings;
    std::vector<EdgeSlot> slots;
    for (const auto& child : parent.Children()) {
      PlayerPing* ping = child->Get<PlayerPing>();
      if (!ping || !ping->IsRunning() || ping->edge != side) continue;
      pings.push_back(ping);
      const Vec2 at = ping->object.LocalPosition();
      slots.push_back({along(at), along(ping->extent), along(ping->room.min), along(ping->room.max)});
    }
    SpreadAlongEdge(slots);
    for (std::size_t i = 0; i < pings.size(); ++i) {
      const Vec2 at = pings[i]->object.LocalPosition();
      // Only the coordinate along the edge changes. LateUpdate sets both afresh from the target,
      // so shifts do not add up over frames.
      pings[i]->object.SetLocalPosition(upright ? Vec2{at.x, slots[i].centre} : Vec2{slots[i].centre, at.y});
    }
  }
}

void PlayerPing::LateUpdate() {
  if (!targetTransform) return object.Destroy();

  const Vec2 plane = Plane().Position();
  const Vec2 way = targetTransform->Position() - plane;
  // A circling marker is projected from a point 2 units from the plane towards the target, however
  // far off that is.
  const Vec3 point = isOnScreenEdge ? targetTransform->Position() : Vec3(plane + Normalized(way) * kNearDistance);
  const Vec2 view = Camera::Main()->WorldToViewport(point);
  const bool onScreen = view.x > 0 && view.x < 1 && view.y > 0 && view.y < 1;
  canvasGroup->color.a = isOnScreenEdge && onScreen ? 0 : 1;

  // Edge markers stay below the HUD, which would cover them.
  const Vec2 area = object.Parent()->Size();
  // With a margin of 30, an area of 800 by 600 and a HUD 50 deep, an edge marker's centre may go
  // from 30 to 770 across and from 30 to 520 up.
  room = {offset, area - offset - Vec2{0, isOnScreenEdge ? PlayerHud::Depth() : 0}};
  const Vec2 at{std::clamp(view.x * area.x, room.min.x, room.max.x),
                std::clamp(view.y * area.y, room.min.y, room.max.y)};
  object.SetLocalPosition(at);
  extent = offset / kSizeToMargin;
  // Clamping yields the exact bound, so these comparisons find the edge. In a corner, left and
  // right win over bottom and top.
  edge = !isOnScreenEdge || onScreen ? Edge::kNone
         : at.x <= room.min.x        ? Edge::kLeft
         : at.x >= room.max.x        ? Edge::kRight
         : at.y <= room.min.y        ? Edge::kBottom
                                     : Edge::kTop;
  (allowRotation ? object : bgImage->object).SetRotation(Heading(way));
}

}  // namespace ww
