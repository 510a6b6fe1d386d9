/*
 * Draws a dial with a ring around it whose fill amount is itself the progress, so there is no
 * second counter to keep in step.
 */
#include "enemies/targets/rescue_timer.h"

namespace ww {
namespace {
constexpr float kDrainPerSecond = 0.07f;
constexpr Color kRingColor = Color::Bytes(255, 235, 4);
constexpr int kSortingOrder = 20;
}  // namespace

RescueTimer& RescueTimer::Create(ObjectRef parent, Vec2 localPosition) {
  Assembly assembly;
  auto& timer = NewObject("RescueTimer", parent).Add<RescueTimer>();
  timer.object.SetLocalPosition(localPosition);
  timer.object.Add<Sprite>("structure_shots/timerDial").SetSorting(SortingLayer::kEnemies, kSortingOrder);
  timer.ring = &timer.object.AddChild<Sprite>("Ring", "structure_shots/timerRing");
  timer.ring->SetSorting(SortingLayer::kEnemies, kSortingOrder + 1);
  timer.ring->color = kRingColor;
  timer.ring->fillDirection = FillDirection::kAround;
  timer.ring->fillAmount = 0;
  return timer;
}

bool RescueTimer::Advance() {
  if (!IsActive()) return false;
  // Fullness is tested before draining, or the drain would take back the hit that filled the ring.
  // An untouched full ring would empty in about 14 seconds.
  if (Progress() < 1) {
    Fill(-kDrainPerSecond * DeltaTime());
    return false;
  }
  SetActive(false);
  return true;
}

}  // namespace ww
