/*
 * Builds one pooled explosion, plays a named animation on it and restores it for the next taker.
 * `Create` ends in `Reset`, so a new piece and a returned one are alike.
 */
#include "stage/explosion.h"

namespace ww {
namespace {

// Over the enemies and under the plane, which the player must not lose sight of.
constexpr SortingLayer kLayer = SortingLayer::kPlayer;

struct Look {
  const char* rig;
  int order;
};
// Indexed by `Kind`, so the rows keep the order of the enum.
constexpr Look kLooks[] = {{"burst", -500}, {"splash", -501}, {"shock_ring", -499}};

}  // namespace

Explosion& Explosion::Create(ObjectRef parent, Kind kind) {
  Assembly assembly;
  const Look& look = kLooks[static_cast<int>(kind)];
  Explosion& explosion = NewObject("Explosion", parent).Add<Explosion>();
  explosion.skeletonAnimation = &explosion.object.Add<Skeleton>(look.rig);
  explosion.defaultOrderInLayer = look.order;
  explosion.Reset();
  return explosion;
}

void Explosion::PlayAnimation(std::string_view name) {
  isInUse = true;
  SetActive(true);
  skeletonAnimation->Play(name);
}

void Explosion::Reset() {
  isInUse = false;
  SetActive(false);
  // Takers change the order, speed, scale and rotation directly, so each of them is put back here.
  skeletonAnimation->SetSorting(kLayer, defaultOrderInLayer);
  skeletonAnimation->timeScale = 1;
  object.SetScale(1);
  object.SetRotation(0);
  SetPosition({});
}

}  // namespace ww
