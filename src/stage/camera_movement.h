#pragma once

#include "engine/engine.h"
#include "stage/boss_lens.h"

namespace ww {

class PlayerController;

/// The gameplay camera's rig. After each step it follows the plane or a boss, takes its depth from the zoom values in
/// `Globals`, and keeps the view within the walls. Others steer it only through `Globals`. The camera is its child,
/// and only that is shaken, so a shake never disturbs the follow. `BossLens` sets the field of view.
class CameraMovement : public Component {
 public:
  /// The rig and the scene's main camera, looking at the plane.
  static CameraMovement& Create(PlayerController& player);

  /// Each shake is a third weaker than the last; there is always at least one. Replaces a shake under way.
  void ShakeCamera(float intensity, int shakes);
  /// Near a wall, the ceiling or the water the camera comes closer than asked.
  float CalculateSafeZDistance(float zVal) const;

  Camera* mainCam = nullptr;

 private:
  void LateUpdate() override;
  void CameraFollowNew();
  float DepthTarget() const;
  Vec3 FrameBosses(Vec3 position) const;
  void CheckBoundaries();
  void TakeRequests();
  void ZoomInFunc(float time);
  void ZoomToBoss(float time);
  void ZoomOut();
  void ZoomOutFromBoss() { isZoomToBoss = false; }
  void ShakeScreen(float intensity);

  Handle<PlayerController> player;
  BossLens lens;
  TweenId zoomTimer;
  TweenId shakeId;
  int numberOfShakes = 0;
  bool zoomIn = false;
  bool isZoomToBoss = false;
};

}  // namespace ww
