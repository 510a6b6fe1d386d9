#include "enemies/surface/boundary_spiders.h"

#include "core/game_manager.h"
#include "core/globals.h"
#include "enemies/attacks/enemy_fire.h"
#include "enemies/health_bar.h"
#include "enemies/steering.h"

namespace ww {
namespace {
constexpr float kBeamReach = 0.5f;
constexpr float kBeamDamagePerFrame = 30;
constexpr float kEntrySeconds = 1;
constexpr float kCreepDistance = 2500_pt;
constexpr float kCreepSeconds = 30;
constexpr float kNarrowestArena = 4000_pt;
}  // namespace

BoundarySpiders& BoundarySpiders::Create() {
  Assembly assembly;
  BoundarySpiders& spider = NewObject("BoundarySpiders").Add<BoundarySpiders>();
  spider.BuildSpider("warden", kBeamReach);
  return spider;
}

void BoundarySpiders::CreateWithPosition(float x, Side walled) {
  boundaryPosX = x;
  side = walled;
  Init();
}

void BoundarySpiders::SetUp() {
  Enter(PlayerPosition().x, 3500 * healthMultiplier, 4);
  enemySprite->timeScale = RandomRange(10, 11);
  healthBar->SetActive(true);
  if (side == Side::kConstant) AddEdgeMarker();
  OnAnimationEvent("land", [] { Director().ShakeCamera(2, 10); });
  OnAnimationEvent("startWalk", [this] { Creep(); });
  After(*this, kEntrySeconds, [this] { Walk(); });
}

void BoundarySpiders::Walk() {
  enemySprite->timeScale = 3;
  WalkTo(boundaryPosX).Play().Call([this] { ShootLaser(); });
}

void BoundarySpiders::ShootLaser() {
  isFiring = true;
  laser->SetActive(true);
  enemySprite->timeScale = 1;
  enemySprite->Play("littleLaserOn", side == Side::kConstant ? kLoop : kOnce);
  if (side != Side::kConstant) enemySprite->Queue("littleLaserOn2", kLoop);
}

void BoundarySpiders::Creep() {
  enemySprite->timeScale = 0.5f;
  if (std::exchange(didStartWalking, true) || (side != Side::kLeft && side != Side::kRight)) return;
  MoveBy(object, {side == Side::kLeft ? kCreepDistance : -kCreepDistance, 0}, kCreepSeconds).Play().Call([this] {
    enemySprite->Play("littleLaserOn", kLoop);
  });
}

void BoundarySpiders::Tick() {
  if (!isFiring) return;
  if (allowBoundaryChange) DragWall();
  if (IsPlayerInBeam()) BurnPlayer(kBeamDamagePerFrame);
}

void BoundarySpiders::DragWall() const {
  if (globals.RIGHTBOUNDARY - globals.LEFTBOUNDARY <= kNarrowestArena) return;
  if (side == Side::kRight) globals.RIGHTBOUNDARY = Lerp(globals.RIGHTBOUNDARY, Position().x, DeltaTime());
  if (side == Side::kLeft) globals.LEFTBOUNDARY = Lerp(globals.LEFTBOUNDARY, Position().x, DeltaTime());
}

}  // namespace ww
