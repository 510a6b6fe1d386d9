/*
 * Builds a light that starts hidden and, on being enabled, gathers once and then holds in a loop.
 */
#include "enemies/attacks/wind_up.h"

namespace ww {
namespace {
constexpr int kSortingOrder = 2;
}  // namespace

WindUp& WindUp::Create(ObjectRef parent, Vec2 localPosition, float scale) {
  Assembly assembly;
  WindUp& windUp = NewObject("WindUp", parent).Add<WindUp>();
  windUp.light = &windUp.object.Add<Skeleton>("enemy_wind_up");
  windUp.light->SetSorting(SortingLayer::kEnemies, kSortingOrder);
  windUp.object.SetLocalPosition(localPosition);
  windUp.object.SetScale(scale);
  windUp.SetActive(false);
  return windUp;
}

// Passes no offset of its own: the light is a child of the skeleton, and the follower ties it to
// the muzzle bone.
WindUp& WindUp::CreateOnBone(Skeleton& body, std::string_view muzzle, float scale) {
  WindUp& windUp = Create(body, {}, scale);
  windUp.object.Add<BoneFollower>(body, muzzle);
  return windUp;
}

void WindUp::OnEnable() { light->PlayThenLoop("gather", "hold"); }

}  // namespace ww
