/*
 * Builds a heart from three skeletons, throws it out, and on collection swaps the heart and its
 * rays for a burst. It is not pooled: `RemoveHeart` destroys the object a second later.
 */
#include "core/pickups/heart.h"

namespace ww {
namespace {

constexpr float kExitSeconds = 1;

}  // namespace

Heart& Heart::Create() {
  Assembly assembly;
  Object& object = NewObject("Heart");
  Heart& pickup = object.Add<Heart>();
  pickup.rays = &object.AddChild<Skeleton>("Rays", "heart_rays", "idle");
  pickup.heart = &object.AddChild<Skeleton>("Heart", "heart_pickup", "idle");
  pickup.collectEffect = &object.AddChild<Skeleton>("Burst", "heart_burst", "powerUp", kOnce);
  pickup.collectEffect->SetActive(false);
  for (Skeleton* look : {pickup.rays, pickup.heart, pickup.collectEffect}) look->SetSorting(SortingLayer::kPlayer, -1);
  return pickup;
}

void Heart::CreateWithLocation(Vec2 position) {
  // Clockwise from straight up, so a random value of 0.45 gives 90 degrees, which is to the right.
  const float degrees = RandomValue() * kBurstArc;
  Burst(position, degrees, kLeastBurst + RandomValue() * kBurstSpread);
}

void Heart::Collected() {
  MarkCollected();
  RemoveHeart();
}

void Heart::RemoveHeart() {
  // It stops where it is, so that the burst stays in place.
  scheduleUpdate = false;
  // A heart caught during its throw would otherwise be carried on by the tween.
  dropId.Kill();
  heart->SetActive(false);
  rays->SetActive(false);
  collectEffect->SetActive(true);
  object.DestroyAfter(kExitSeconds);
}

}  // namespace ww
