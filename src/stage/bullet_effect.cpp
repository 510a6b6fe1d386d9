/*
 * Builds one pooled flash and switches it between use and rest. `Create` ends in `RemoveEffect`,
 * so a new flash and a returned one rest in the same state, and `EnableEffect` only has to place
 * and show it.
 */
#include "stage/bullet_effect.h"

namespace ww {
namespace {

constexpr Vec2 kParkingPlace{1000, 1000};

struct Look {
  const char* rig;
  const char* animation;
  bool endsItself;
};
// Indexed by `Kind`, so the rows keep the order of the enum.
constexpr Look kLooks[] = {
    {"hit_spark", "Main", true},     {"hurt_spark", "Main", true}, {"blue_blast", "Main", true},
    {"blast", "plasmaBlast", false}, {"fire_blast", "red", false}, {"fire_blast", "blue", false},
};

}  // namespace

BulletEffect& BulletEffect::Create(ObjectRef parent, Kind kind) {
  Assembly assembly;
  const Look& look = kLooks[static_cast<int>(kind)];
  BulletEffect& effect = NewObject(look.rig, parent).Add<BulletEffect>();
  effect.skeleton = &effect.object.Add<Skeleton>(look.rig, look.animation, kOnce);
  effect.skeleton->SetSorting(SortingLayer::kForeground, -2);
  if (look.endsItself) effect.skeleton->OnFinished(effect, [&effect](std::string_view) { effect.RemoveEffect(); });
  effect.RemoveEffect();
  return effect;
}

void BulletEffect::EnableEffect(Vec2 position) {
  isInUse = true;
  SetPosition(position);
  SetActive(true);
}

void BulletEffect::RemoveEffect() {
  isInUse = false;
  // Both kills come before the resets, or a running tween could overwrite them.
  tweenId.Kill();
  KillTweens(*skeleton);
  SetActive(false);
  object.SetScale(1);
  skeleton->color = skeleton->tint = kWhite;
  SetPosition(kParkingPlace);
}

}  // namespace ww
