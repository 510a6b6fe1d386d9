/*
 * Drops a spider in at the plane's x, walks it to boundaryPosX and leaves it there as a standing
 * beam. SetUp starts the cycle with a timer, and from then on ChangeState picks the next step from
 * currentState, which each step sets for itself. Tick burns the plane and drags the arena's walls
 * while the state is Shoot. Those walls are globals, so a pair of spiders works on the same two
 * numbers.
 */
#include "enemies/surface/boundary_spiders.h"

#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "enemies/attacks/enemy_fire.h"
#include "enemies/attacks/wind_up.h"
#include "enemies/health_bar.h"
#include "enemies/steering.h"

namespace ww {
namespace {
constexpr float kBeamReach = 0.5f;
constexpr float kBeamDamagePerFrame = 30;
constexpr float kWallBeamWidth = 1.3f;
constexpr float kIdleSeconds = 1;
constexpr float kCreepDistance = 2500_pt;
constexpr float kCreepSeconds = 30;
constexpr float kNarrowestArena = 4000_pt;
}  // namespace

BoundarySpiders& BoundarySpiders::Create() {
  Assembly assembly;
  BoundarySpiders& spider = NewObject("BoundarySpiders").Add<BoundarySpiders>();
  spider.BuildSpider("warden", kBeamReach, {0, 2.3f});
  return spider;
}

void BoundarySpiders::CreateWithPosition(float x, Side walled) {
  // SetUp reads side for the beam width and the marker, so it has to be in place before Init.
  boundaryPosX = x;
  side = walled;
  Init();
}

void BoundarySpiders::SetUp() {
  Enter(PlayerPosition().x, 3500 * healthMultiplier, 4);
  enemySprite->timeScale = RandomRange(10, 11);
  healthBar->SetActive(true);
  // Widens the drawn beam; the hit test still reaches kBeamReach to either side.
  if (IsWall()) laser->object.SetScaleY(kWallBeamWidth);
  if (side == Side::kConstant) AddEdgeMarker();
  OnAnimationEvent("land", [] { Director().ShakeCamera(2, 10); });
  OnAnimationEvent("startWalk", [this] { Creep(); });
  After(*this, kIdleSeconds, [this] { ChangeState(); });
}

void BoundarySpiders::ChangeState() {
  switch (currentState) {
    case States::Idle: return Walk();
    case States::Walk: return ShootLaser();
    case States::Shoot: return Rest();
  }
}

void BoundarySpiders::Walk() {
  currentState = States::Walk;
  windUp->SetActive(true);
  enemySprite->timeScale = 3;
  WalkTo(boundaryPosX).Play().Call([this] { ChangeState(); });
}

void BoundarySpiders::ShootLaser() {
  currentState = States::Shoot;
  windUp->SetActive(false);
  laser->SetActive(true);
  enemySprite->timeScale = 1;
  enemySprite->Play("littleLaserOn", side == Side::kConstant ? kLoop : kOnce);
  if (side != Side::kConstant) enemySprite->Queue("littleLaserOn2", kLoop);
}

void BoundarySpiders::Rest() {
  currentState = States::Idle;
  laser->SetActive(false);
  enemySprite->Play("littleIdle", kLoop);
  After(*this, kIdleSeconds, [this] { ChangeState(); });
}

void BoundarySpiders::Creep() {
  enemySprite->timeScale = 0.5f;
  // The flag is never reset, so the creep starts once; a later startWalk event just slows the
  // animation again.
  if (std::exchange(didStartWalking, true) || !IsWall()) return;
  MoveBy(object, {side == Side::kLeft ? kCreepDistance : -kCreepDistance, 0}, kCreepSeconds).Play().Call([this] {
    enemySprite->Play("littleLaserOn", kLoop);
  });
}

void BoundarySpiders::Tick() {
  if (currentState != States::Shoot) return;
  if (allowBoundaryChange) DragWall();
  if (IsPlayerInBeam()) BurnPlayer(kBeamDamagePerFrame);
}

void BoundarySpiders::DragWall() const {
  // The width is measured between both walls, so a drag by either spider brings this stop nearer
  // for the other.
  if (globals.RIGHTBOUNDARY - globals.LEFTBOUNDARY <= kNarrowestArena) return;
  // Closes a share of the gap equal to the frame time: a gap of 6 units and a frame of 0.02 s move
  // the wall by 0.12.
  if (side == Side::kRight) globals.RIGHTBOUNDARY = Lerp(globals.RIGHTBOUNDARY, Position().x, DeltaTime());
  if (side == Side::kLeft) globals.LEFTBOUNDARY = Lerp(globals.LEFTBOUNDARY, Position().x, DeltaTime());
}

}  // namespace ww
