/*
 * While the plane flies, moves the shared zoom distance down near the target and back up away from
 * it, a little per `Update`. `CameraMovement` takes its depth from that distance.
 */
#include "stage/dynamic_zoom.h"

#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "player/player_controller.h"

namespace ww {

DynamicZoom& DynamicZoom::Create(ObjectRef target, float magnitude, float speed, float distance) {
  DynamicZoom& zoom = NewObject("DynamicZoom").Add<DynamicZoom>();
  zoom.target = target.Get();
  zoom.magnitude = magnitude;
  zoom.speed = speed;
  zoom.distance = distance;
  zoom.Init();
  return zoom;
}

void DynamicZoom::Init() {
  // Both are read once, so create this after the camera, which resets the zoom, and after the
  // director has its player.
  gameZoomFactor = globals.zoomValueWhileGame;
  player = Director().player;
}

void DynamicZoom::Update() {
  constexpr float kPingInterval = 15;
  if (!target || !player || !player->IsFlying()) return;
  globals.bossPosition = target->Position();

  float& zoom = globals.zoomValueWhileGame;
  const bool isNear = std::abs(player->Position().x - target->Position().x) < distance;
  // With a start of 10 and a magnitude of 0.8, zoom falls to about 8 when near and climbs to about
  // 10 when away.
  if (isNear && zoom > gameZoomFactor * magnitude) zoom -= speed * DeltaTime();
  if (!isNear && zoom < gameZoomFactor) zoom += speed * DeltaTime();

  if (!allowMissionPing) return;
  missionPingCounter += DeltaTime();
  if (isNear || missionPingCounter > kPingInterval) missionPingCounter = 0;
}

}  // namespace ww
