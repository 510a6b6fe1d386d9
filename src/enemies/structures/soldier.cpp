/*
 * Plays a looping drill whose gunShoot event fires a bullet from the muzzle bone, so the animation
 * sets both the rhythm and the aim, and no target is read. Create leaves the soldier hidden, and
 * Init starts the drill.
 */
#include "enemies/structures/soldier.h"

#include "enemies/attacks/enemy_fire.h"

namespace ww {

Soldier& Soldier::Create(ObjectRef base, Vec2 localPosition, int sortingOrder) {
  Assembly assembly;
  auto& soldier = NewObject("Soldier", base).Add<Soldier>();
  soldier.enemySprite = &soldier.object.Add<Skeleton>("soldier");
  soldier.enemySprite->SetSorting(SortingLayer::kEnemies, sortingOrder);
  soldier.object.SetLocalPosition(localPosition);
  // Mirrors the whole object; at x = 0 he is left unmirrored.
  soldier.object.SetScaleX(localPosition.x < 0 ? -1 : 1);
  soldier.SetActive(false);
  return soldier;
}

void Soldier::Init() {
  SetActive(true);
  // Each starts somewhere in his drill, so that they do not fire as one.
  enemySprite->Play("fire", kLoop, {.speed = 0.6f, .progress = RandomValue()});
  enemySprite->OnEvent(*this, "gunShoot", [this] { Shoot(); });
}

void Soldier::RunAbout() { enemySprite->Play("run", kLoop, {.speed = RandomRange(0.6f, 1.4f)}); }

void Soldier::Shoot() {
  // Position and heading are taken in world terms, so that a mirrored soldier's shots go the way
  // he faces.
  const Bone muzzle = enemySprite->FindBone("gunShoot");
  FireEnemyBullet({.from = muzzle.WorldPosition(),
                   .heading = muzzle.WorldHeading(),
                   .range = 2500_pt,
                   .seconds = 2,
                   .damage = 15,
                   .picture = "structure_shots/yarn",
                   .scale = 0.5f});
}

}  // namespace ww
