/*
 * Builds a hidden blade and flies it once per `Launch`, after which it hides and frees itself.
 */
#include "enemies/attacks/blade.h"

namespace ww {
namespace {
constexpr Vec2 kSize{2, 2};
constexpr int kSortingOrder = 15;
}  // namespace

Blade& Blade::Create(ObjectRef parent, std::string_view rig) {
  Assembly assembly;
  Blade& blade = NewObject("Blade", parent).Add<Blade>();
  blade.skeletonAnimation = &blade.object.AddChild<Skeleton>("Body", rig, "idle");
  blade.skeletonAnimation->SetSorting(SortingLayer::kEnemies, kSortingOrder);
  blade.boundingBox = &blade.object.Add<BoxCollider>(kSize);
  blade.SetActive(false);
  return blade;
}

void Blade::Launch(Vec2 from, float heading, float range, float seconds) {
  isInUse = true;
  SetPosition(from);
  // Only the body turns; a heading of 90 leaves it unrotated.
  skeletonAnimation->object.SetRotation(heading - 90);
  SetActive(true);

  // A launch may interrupt a flight. The old flight's closing call would otherwise hide the blade
  // in the middle of the new one.
  tweenId.Kill();
  MoveBy(object, Direction(heading) * range, seconds).Play(tweenId).Call([this] {
    isInUse = false;
    SetActive(false);
  });
}

}  // namespace ww
