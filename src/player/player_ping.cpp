#include "player/player_ping.h"

#include "core/mission/game_manager.h"
#include "player/player_controller.h"

namespace ww {
namespace {

constexpr Vec2 kIconSize{52, 52};
constexpr Color kArrowColor = Color::Hex(0xffe27a);
constexpr float kSizeToMargin = 1 / 1.5f;
constexpr float kNearDistance = 2;
/// Edge markers stay clear of the HUD, which would cover them.
constexpr float kHudHeight = 80;

}  // namespace

PlayerPing& PlayerPing::Create(ObjectRef parent) {
  Assembly assembly;
  Box root = Box("PlayerPing").In(parent).At(anchor::kBottomLeft, {}).Size(kIconSize).With<PlayerPing>();
  PlayerPing& ping = root.Get<PlayerPing>();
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
  offset = object.Size() * kSizeToMargin;
}

void PlayerPing::LateUpdate() {
  if (!targetTransform) return object.Destroy();

  const Vec2 plane = Plane().Position();
  const Vec2 way = targetTransform->Position() - plane;
  const Vec3 point = isOnScreenEdge ? targetTransform->Position() : Vec3(plane + Normalized(way) * kNearDistance);
  const Vec2 view = Camera::Main()->WorldToViewport(point);
  const bool onScreen = view.x > 0 && view.x < 1 && view.y > 0 && view.y < 1;
  canvasGroup->color.a = isOnScreenEdge && onScreen ? 0 : 1;

  const Vec2 area = object.Parent()->Size();
  const float top = area.y - offset.y - (isOnScreenEdge ? kHudHeight : 0);
  object.SetLocalPosition(
      {std::clamp(view.x * area.x, offset.x, area.x - offset.x), std::clamp(view.y * area.y, offset.y, top)});
  (allowRotation ? object : bgImage->object).SetRotation(Heading(way));
}

}  // namespace ww
