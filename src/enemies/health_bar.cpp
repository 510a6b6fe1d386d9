/*
 * Builds a bar from a frame sprite and a child fill one order above it, and shows health through
 * the fill's x scale alone.
 */
#include "enemies/health_bar.h"

namespace ww {
namespace {
constexpr int kSortingOrder = 2000;
constexpr float kFillInset = 0.01f;
}  // namespace

HealthBar& HealthBar::Create(ObjectRef parent, Vec2 localPosition, float scale, Color color) {
  Assembly assembly;
  Object& root = NewObject("HealthBar", parent);
  root.SetLocalPosition(localPosition);
  root.SetScale(scale);
  root.Add<Sprite>("enemy_shots/barFrame").SetSorting(SortingLayer::kPlayer, kSortingOrder);

  Sprite& fill = root.AddChild<Sprite>("Fill", "enemy_shots/barFill");
  fill.SetSorting(SortingLayer::kPlayer, kSortingOrder + 1);
  fill.color = color;
  // Cancels the offset of the picture's centre from its pivot, so the unscaled fill sits centred
  // in the frame.
  fill.object.SetLocalX(-fill.picture.Bounds().Centre().x);

  HealthBar& healthBar = root.Add<HealthBar>();
  healthBar.bar = &fill;
  return healthBar;
}

void HealthBar::DrawOverTheWater() {
  for (Sprite* part : {object.Get<Sprite>(), bar}) part->sortingLayer = SortingLayer::kForeground;
}

// Clamps first, so full health scales to 0.99.
void HealthBar::SetDisplayHealth(float percentage) { bar->object.SetScaleX(Clamp01(percentage) - kFillInset); }

}  // namespace ww
