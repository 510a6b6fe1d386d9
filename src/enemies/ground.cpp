#include "enemies/ground.h"

#include "core/globals.h"
#include "player/player_controller.h"

namespace ww {
namespace {
constexpr float kDepth = 30;
/// Where it stands, so that no search for the nearest enemy finds it.
constexpr Vec2 kOutOfReach{0, -1000};
}  // namespace

Ground& Ground::Create(ObjectRef parent) {
  Ground& ground = NewObject("Ground", parent).Add<Ground>();
  ground.SetPosition(kOutOfReach);
  return ground;
}

void Ground::SetUp() {
  stats = StockStats();
  stats.SetFullHealth(stats.health);
  _isInteractable = false;
}

bool Ground::CheckCollision(Vec2 point) { return point.y < Globals::LOWERBOUNDARY - kDepth; }

}  // namespace ww
