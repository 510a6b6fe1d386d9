/*
 * Turns the primary touch into camera movement, frame by frame. A touch first passes through
 * Follow, which drags the camera once the finger has moved enough. On release it sets a target for
 * Glide, which closes in on it over later frames. While touches are heeded, each frame ends by
 * clamping the camera into the box. Eased moves and slides are started from outside, and an eased
 * move shuts touches out until it ends.
 */
#include "frontend/map/swipe_scroller_world_space.h"

#include "core/globals.h"

namespace ww {
namespace {

/// A touch with no more moves than this is still a tap.
constexpr int kTapMoves = 4;
constexpr float kVelocityPerPixel = 0.003f;
constexpr float kGlideSeconds = 0.2f;
constexpr float kRestSeconds = 0.1f;
constexpr float kDragLinger = 0.05f;
constexpr float kSlideRate = 8;
constexpr float kArrivedSquared = 1e-10f;

}  // namespace

void SwipeScrollerWorldSpace::Update() {
  const std::optional<Touch>& touch = GetInput().PrimaryTouch();
  const bool isDown = touch && touch->phase != TouchPhase::kEnded && touch->phase != TouchPhase::kCanceled;
  WatchForRelease(isDown);
  if (touchEnabled && !globals.isOnIsland && !IsPointerOverInterface() && !movingCamera.IsPlaying()) {
    if (touch) Follow(*touch);
    if (startLerp) Glide();
    PlaceCamera(Boxed(GetContentPos()));
  }
  // Cleared after Follow, so that the ending frame still belongs to the same gesture. Cleared
  // earlier, BeginTouch would run again and reset camStartPos, and the glide would lose its
  // direction.
  if (!isDown) isFollowing = false;
}

// The drag outlasts the touch for a moment, so that lifting the finger taps nothing.
void SwipeScrollerWorldSpace::WatchForRelease(bool isDown) {
  if (isDown || !globals.isTouchDragging || dragEnding.IsPlaying()) return;
  dragEnding = After(*this, kDragLinger, [] { globals.isTouchDragging = false; });
}

void SwipeScrollerWorldSpace::Follow(const Touch& touch) {
  if (touch.phase == TouchPhase::kBegan) globals.isTouchDragging = false;
  // A touch may have begun while this was not listening.
  if (touch.phase == TouchPhase::kBegan || !isFollowing) BeginTouch();

  // Only moved frames count: the first four are swallowed and the fifth starts the drag.
  if (touch.phase == TouchPhase::kMoved && ++pointsMoved > kTapMoves) {
    Drag(touch);
  } else if (touch.phase == TouchPhase::kStationary) {
    stationaryTime += DeltaTime();
    // A finger that rests for over 0.1 s before lifting leaves no glide: with zero velocity the
    // target is the present position.
    if (stationaryTime > kRestSeconds) velocity = 0;
  } else if (touch.phase == TouchPhase::kEnded) {
    // The glide carries on from the gesture's start through its end. A velocity of 5 puts the
    // target 5 * 0.2 = 1 unit further on.
    camLerpPos = GetContentPos() + Normalized(GetContentPos() - camStartPos) * velocity * kGlideSeconds;
    startLerp = true;
  }
  elapsedTouchTime += DeltaTime();
}

void SwipeScrollerWorldSpace::BeginTouch() {
  isFollowing = true;
  startLerp = false;
  camStartPos = GetContentPos();
  elapsedTouchTime = 0;
  stationaryTime = 0;
  pointsMoved = 0;
}

void SwipeScrollerWorldSpace::Drag(const Touch& touch) {
  velocity = GetSwipeVelocity(touch);
  PlaceCamera(GetContentPos() + HandleDragLogic(touch));
  stationaryTime = 0;
  globals.isTouchDragging = true;
}

void SwipeScrollerWorldSpace::Glide() {
  PlaceCamera(Lerp(GetContentPos(), camLerpPos, Clamp01(DeltaTime() * velocity)));
  startLerp = DistanceSquared(GetContentPos(), camLerpPos) >= kArrivedSquared;
}

float SwipeScrollerWorldSpace::GetSwipeVelocity(const Touch& touch) const {
  return Fraction(Length(touch.position - touch.delta), elapsedTouchTime) * kVelocityPerPixel;
}

Vec2 SwipeScrollerWorldSpace::HandleDragLogic(const Touch& touch) const {
  if (touch.phase != TouchPhase::kMoved) return {};
  return camera.ScreenToWorld(touch.position - touch.delta) - camera.ScreenToWorld(touch.position);
}

void SwipeScrollerWorldSpace::MoveCamera(Vec2 target, float seconds) {
  // A leftover glide would otherwise resume once the eased move ends.
  startLerp = false;
  movingCamera.Kill();
  movingCamera = MoveTo(camera, {Boxed(target), map_layout::kCameraZ}, seconds).Ease(kOutQuint).Play(*this);
}

void SwipeScrollerWorldSpace::SlideToTarget(Vec2 target) {
  StopRoutines();
  Run(Slide(target));
}

Routine SwipeScrollerWorldSpace::Slide(Vec2 target) {
  while (DistanceSquared(GetContentPos(), target) >= kArrivedSquared) {
    PlaceCamera(Lerp(GetContentPos(), target, Clamp01(DeltaTime() * kSlideRate)));
    co_await EndOfFrame{};
  }
}

Vec2 SwipeScrollerWorldSpace::Boxed(Vec2 position) const {
  // std::clamp needs `least` to be no greater than `most`, so SetValX and SetValY must be given
  // ordered limits.
  return {std::clamp(position.x, limitsX.least, limitsX.most), std::clamp(position.y, limitsY.least, limitsY.most)};
}

void SwipeScrollerWorldSpace::PlaceCamera(Vec2 position) { camera.SetPosition({position, map_layout::kCameraZ}); }

}  // namespace ww
