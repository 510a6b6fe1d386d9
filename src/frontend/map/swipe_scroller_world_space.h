#pragma once

#include "engine/engine.h"
#include "frontend/map/map_layout.h"

namespace ww {

/// Moves the map's camera: under a finger or the mouse, gliding on after it, or to a target. It stays inside a box.
class SwipeScrollerWorldSpace : public Component {
 public:
  explicit SwipeScrollerWorldSpace(Camera& camera) : camera(camera) {}

  // Eased moves to the nearest point of the box. Drags are ignored meanwhile.
  void ScrollToTarget(Vec2 target) { MoveCamera(target, 0.35f); }
  void JumpToTarget(Vec2 target) { MoveCamera(target, 0.1f); }
  /// Closes in a little each frame, heedless of the box.
  void SlideToTarget(Vec2 target);

  Vec2 GetContentPos() const { return camera.Position(); }
  void SetValX(map_layout::Limits limits) { limitsX = limits; }
  void SetValY(map_layout::Limits limits) { limitsY = limits; }
  void SetTouchEnabled(bool value) { touchEnabled = value; }

  float GetSwipeVelocity(const Touch& touch) const;
  /// How far the camera must move for the world to stay under the finger.
  Vec2 HandleDragLogic(const Touch& touch) const;
  static Vec2 HandleReleaseLogic(Vec2 velocity) { return velocity * DeltaTime(); }

 private:
  void Update() override;

  void Follow(const Touch& touch);
  void BeginTouch();
  void Drag(const Touch& touch);
  void Glide();
  void WatchForRelease(bool isDown);
  void MoveCamera(Vec2 target, float seconds);
  Routine Slide(Vec2 target);
  Vec2 Boxed(Vec2 position) const;
  void PlaceCamera(Vec2 position);

  Camera& camera;
  map_layout::Limits limitsX = map_layout::kCameraX;
  map_layout::Limits limitsY = map_layout::kHeadquartersY;
  bool touchEnabled = true;
  Sequence movingCamera;
  Sequence dragEnding;

  bool isFollowing = false;
  bool startLerp = false;
  float elapsedTouchTime = 0;
  float stationaryTime = 0;
  float velocity = 0;
  int pointsMoved = 0;
  Vec2 camStartPos;
  Vec2 camLerpPos;
};

}  // namespace ww
