/*
 * Drives four small scene behaviours from the engine's start and frame callbacks. The light ray
 * runs two routines: one flips its state and sleeps for a random time, while the other fades the
 * sprite towards that state, and they share only isOn. The camera follower moves after the frame's
 * updates, and the water tester blocks itself with a timer.
 */
#include "stage/scenery/ambient.h"

#include "stage/cosmetic.h"
#include "stage/water.h"

namespace ww {

void GodrayAnimationHandler::Start() {
  // Int leaves out its upper bound, so this is an even draw of 0 or 1. ToggleState flips it before
  // the first fade.
  isOn = Cosmetic().Int(0, 2) == 1;
  Run(ToggleState());
}

Routine GodrayAnimationHandler::ToggleState() {
  while (true) {
    isOn = !isOn;
    Run(PlayAnimation());
    const int seconds = isOn ? Cosmetic().Int(5, 15) : Cosmetic().Int(3, 10);
    co_await Seconds{static_cast<float>(seconds)};
  }
}

Routine GodrayAnimationHandler::PlayAnimation() {
  constexpr float kBrightest = 0.6f;
  const float target = isOn ? kBrightest : 0;
  // The step grows as the time left runs down.
  for (float timeLeft = 0.8f; ray && ray->color.a != target;) {
    timeLeft -= DeltaTime();
    // With 0.8 as the divisor's start, a full fade between 0 and 0.6 takes about 0.36 seconds,
    // well within the shortest sleep of 3.
    ray->color.a = MoveTowards(std::min(ray->color.a, kBrightest), target, DeltaTime() / timeLeft);
    co_await NextFrame{};
  }
}

void FollowCameraObject::Init(float xOffset, float yOffset, float positionZ, float lerpSpeed, bool followX,
                              bool followY) {
  offset = {xOffset, yOffset};
  zPosition = positionZ;
  interpolationSpeed = lerpSpeed;
  followCamX = followX;
  followCamY = followY;
}

void FollowCameraObject::LateUpdate() {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const Vec3 from = Position();
  const Vec3 beside = camera->Position() + offset;
  const Vec3 target{followCamX ? beside.x : from.x, followCamY ? beside.y : from.y, zPosition};
  // The clamp stops a long frame from overshooting: speed 5 at 0.02 seconds covers a tenth of the
  // way.
  SetPosition(Lerp(from, target, interpolationSpeed == 0 ? 1 : Clamp01(interpolationSpeed * DeltaTime())));
}

void SpriteWorldUnits::Start() {
  if (const Sprite* sprite = object.Get<Sprite>()) {
    const Vec2 size = sprite->WorldBounds().Size();
    Log("{} is {} x {} units", object.name, size.x, size.y);
  }
}

WaterTest::WaterTest(Water& water) : water(&water) {
  water.color1 = Color::Bytes(66, 210, 255, 200);
  water.color2 = Color::Bytes(9, 171, 229);
}

void WaterTest::Update() {
  // Just over the water line, near the middle of the sea.
  constexpr Vec3 kSplashPoint{0.2860361f, -3.13f, -0.09399614f};
  if (wait || !water || !GetInput().WasPointerReleased()) return;
  wait = true;
  water->HitWater(kSplashPoint, 1);
  After(*this, 3, [this] { wait = false; });
}

}  // namespace ww
