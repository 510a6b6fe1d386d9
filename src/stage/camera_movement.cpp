/*
 * Each `LateUpdate` moves the rig towards the plane or boss, lets the lens adjust, pushes the view
 * back inside the walls and only then takes new zoom requests, which therefore show from the next
 * step on. Two flags, `zoomIn` and `isZoomToBoss`, choose target, rate and depth, and timers clear
 * them. Depth is a negative z, so a greater distance is a lower number. Shakes run apart from
 * this, on the child camera.
 */
#include "stage/camera_movement.h"

#include "core/globals.h"
#include "core/mission/game_shared_data.h"
#include "enemies/enemy.h"
#include "player/player_controller.h"
#include "stage/cosmetic.h"

namespace ww {
namespace {

constexpr float kBaseDistance = 650_pt;
constexpr float kCloseUpDistance = 200_pt;
constexpr float kGroupCloseUpDistance = 350_pt;
// Speed pulls the camera back a little.
constexpr float kPullBack = 26.5_pt;
constexpr float kMostPullingSpeed = 13_pt;

// Shares of the remaining way, a second.
constexpr float kFollowRate = 3;
// At a step of 1/60 s a rate of 3 closes 5% of the gap and 54 closes 90%, so a zoomed camera is on
// its target almost at once.
constexpr float kZoomedFollowRate = 54;
constexpr float kDepthRate = 1;
constexpr float kZoomedDepthRate = 10;

// How far the view may reach beyond the play area.
constexpr float kWallOverhang = 450_pt;
constexpr float kWaterOverhang = 1.67f;

constexpr Vec2 kWallClearance{15, 1};
constexpr float kBossZoomTimeScale = 0.1f;
constexpr float kShakeDecay = 1.5f;
constexpr float kStartHeight = 0.91f;

float PlayDistance() { return globals.zoomValueWhileGame + kBaseDistance; }

}  // namespace

CameraMovement& CameraMovement::Create(PlayerController& player) {
  Assembly assembly;
  CameraMovement& rig = NewObject("CameraRig").Add<CameraMovement>();
  rig.player = &player;
  rig.mainCam = &rig.object.AddChild<Camera>("Camera");
  // The last mission's boss or fly-out has left its own distance here.
  globals.zoomValueWhileGame = Globals{}.zoomValueWhileGame;
  rig.SetPosition({player.Position().x, kStartHeight, -PlayDistance()});
  // A lost boss fight leaves this set, which would freeze the depth in every later mission.
  globals.bossShouldStayOnScreen = false;
  return rig;
}

void CameraMovement::LateUpdate() {
  if (!player) return;
  CameraFollowNew();
  lens.Adjust(*mainCam, player->Position(), zoomIn);
  // Comes after the follow and the lens, since the size of the view it fits between the walls
  // depends on both.
  CheckBoundaries();
  TakeRequests();
}

void CameraMovement::CameraFollowNew() {
  // A compile-time constant, so slow motion does not slow the camera.
  constexpr float dt = UnscaledDeltaTime();
  if (globals.focusOnPlayer) globals.averageBulletDistance = {};
  const Vec2 target = isZoomToBoss ? globals.bossPosition : player->Position();
  const Vec3 from = Position();
  Vec3 to(Lerp(from.xy(), target, (zoomIn ? kZoomedFollowRate : kFollowRate) * dt), from.z);

  if (globals.bossShouldStayOnScreen && (!zoomIn || Pools().enemyList.empty())) {
    // With no live boss in the list this returns `to` unchanged: the camera still follows the
    // plane, but its depth stands still.
    to = FrameBosses(to);
  } else {
    to.z = Lerp(to.z, CalculateSafeZDistance(DepthTarget()), (zoomIn ? kZoomedDepthRate : kDepthRate) * dt);
  }
  // One bad target would otherwise lose the camera for the rest of the mission.
  if (std::isfinite(to.x + to.y + to.z)) SetPosition(to);
}

float CameraMovement::DepthTarget() const {
  if (!zoomIn) {
    const Vec2 motion = player->Acceleration();
    return -PlayDistance() - kPullBack * std::min(std::max(std::abs(motion.x), std::abs(motion.y)), kMostPullingSpeed);
  }
  if (globals.updateCameraZValueForSidekicks || globals.isTutorial) return -kGroupCloseUpDistance;
  return isZoomToBoss ? -globals.zoomValueOnBoss : -kCloseUpDistance;
}

/// Midway between plane and boss, and far enough to show both. Of several bosses the last one listed wins.
Vec3 CameraMovement::FrameBosses(Vec3 position) const {
  constexpr float dt = UnscaledDeltaTime();
  const Vec2 plane = player->Position();
  ForEachLive(Pools().enemyList, [&](const Enemy& enemy) {
    if (!enemy.isBoss) return;
    const Vec2 boss = enemy.Position();
    const float apart = Distance(boss, plane);
    // With a play distance of 10 and a limit of 14, a gap of 6 gives 10, 12 gives 12 and 20 gives
    // 14.
    const float distance = apart < PlayDistance() ? PlayDistance() : std::min(apart, globals.maxCameraZoom);
    // This `Lerp` starts at the midpoint, so the rig jumps there and keeps just a share of 0.5 *
    // dt of its old offset.
    position = {Lerp((boss + plane) / 2, position.xy(), 0.5f * dt),
                Lerp(position.z, CalculateSafeZDistance(-distance), kDepthRate * dt)};
  });
  return position;
}

float CameraMovement::CalculateSafeZDistance(float zVal) const {
  const Rect clear{Vec2{globals.LEFTBOUNDARY, Globals::LOWERBOUNDARY} + kWallClearance,
                   Vec2{globals.RIGHTBOUNDARY, globals.UPPERBOUNDARY} - kWallClearance};
  if (clear.Contains(player->Position())) return zVal;
  // A depth of -10 becomes -8, and one above -5 becomes -4.
  return zVal <= -5 ? zVal + 2 : -4;
}

void CameraMovement::CheckBoundaries() {
  Vec3 position = Position();
  const Vec2 half = mainCam->ViewAt().Size() / 2;
  const float left = globals.LEFTBOUNDARY - kWallOverhang + half.x;
  const float right = globals.RIGHTBOUNDARY + kWallOverhang - half.x;
  const float bottom = Globals::LOWERBOUNDARY - kWaterOverhang + half.y;
  const float top = globals.UPPERBOUNDARY + kWallOverhang - half.y;
  // A view larger than the play area is centred between the walls, and stands on the water.
  position.x = left <= right ? std::clamp(position.x, left, right) : (left + right) / 2;
  position.y = std::max(std::min(position.y, top), bottom);
  SetPosition(position);
}

void CameraMovement::TakeRequests() {
  // The exchange clears each request, so it acts once. The zoom-out comes last and so overrides a
  // zoom asked for in the same step.
  if (globals.zoomInForSec != 0) ZoomInFunc(std::exchange(globals.zoomInForSec, 0));
  if (globals.zoomToBossForSec != 0) ZoomToBoss(std::exchange(globals.zoomToBossForSec, 0));
  if (std::exchange(globals.zoomOutCamera, false)) {
    ZoomOut();
    ZoomOutFromBoss();
  }
}

void CameraMovement::ZoomInFunc(float time) {
  zoomIn = true;
  zoomTimer.Kill();
  After(zoomTimer, time, [this] { ZoomOut(); });
}

void CameraMovement::ZoomToBoss(float time) {
  // Goes first, because it kills `zoomTimer` and would take the timer started below with it.
  ZoomInFunc(time);
  isZoomToBoss = true;
  globals.zoomToBossTimeScale = kBossZoomTimeScale;
  After(zoomTimer, time, [this] { ZoomOutFromBoss(); });
}

void CameraMovement::ZoomOut() {
  zoomIn = false;
  globals.slowDownForBoss = true;
}

void CameraMovement::ShakeCamera(float intensity, int shakes) {
  // Without this the old sequence would go on counting down the new number of shakes.
  shakeId.Kill();
  numberOfShakes = shakes;
  ShakeScreen(intensity);
}

void CameraMovement::ShakeScreen(float intensity) {
  const float reach = intensity / kShakeDecay;
  const Vec2 jolt = Vec2{Cosmetic().Range(-0.5f, 0.5f), Cosmetic().Range(-0.5f, 0.5f)} * reach;
  Sequence(shakeId)
      .Then(MoveLocalTo(mainCam, jolt, 0.03f))
      .Then(MoveLocalTo(mainCam, -jolt, 0.03f))
      .Then(MoveLocalTo(mainCam, {}, 0.01f))
      .Call([this, reach] {
        // An intensity of 1 with 3 shakes gives reaches of 0.67, 0.44 and 0.30. The count is
        // lowered after a shake, so 0 still gives one.
        if (--numberOfShakes > 0) ShakeScreen(reach);
      });
}

}  // namespace ww
