/*
 * Holds what the tall towers share: body, usual stats, a fire that breaks out at low health, and
 * the sound of the collapse. A template calls BuildTower and, if it wants the fire,
 * AddHiddenFlames; a tower without flames skips the fire check.
 */
#include "enemies/structures/tower.h"

#include "core/audio_manager.h"
#include "core/mission/mission_manager.h"
#include "enemies/attacks/enemy_effects.h"

namespace ww {
namespace {
constexpr float kBurningHealth = 0.4f;
constexpr float kHealthBarScale = 2;
constexpr float kHealthBarGap = 0.4f;
constexpr float kDamagePerRank = 50;
}  // namespace

void PlayCollapseSound() { PlaySound(AudioType::Explosion, "enemyBuildingDestroy"); }

void Tower::BuildTower(std::string_view rig, float height) {
  BuildBody({.rig = rig,
             .healthBarAt = Vec2{0, height + kHealthBarGap},
             .healthBarScale = kHealthBarScale,
             .sortingOrder = kSortingOrder});
  towerCollider = &UseHitShape("box", HitTest::kBounds);
  aimHeight = height / 2;
}

void Tower::AddHiddenFlames(Vec2 localPosition, float scale) {
  flames = &AddFlame(object, localPosition, scale);
  flames->sortingOrder = kSortingOrder + 1;
  flames->SetActive(false);
}

Attributes Tower::UsualStats(float health) {
  // At rank 3 a bullet does 150 damage, and a tower with 10000 health gives 5000 xp.
  return {.health = health,
          .speed = RandomRange(3.5f, 4.5f),
          .xp = health / 2,
          .bulletDamage = kDamagePerRank * PlayerRank(),
          .missileDamage = kDamagePerRank * PlayerRank(),
          .bulletSpeed = 7,
          .coinAwarded = 25,
          .turnSpeed = RandomRange(0.5f, 1.5f)};
}

void Tower::WinsMission(MissionType type) {
  // The type is kept with the listener, but whether it is the objective is asked at removal, not
  // now.
  additionalOnDestroy.Listen(*this, [type] {
    if (IsObjectiveMission(type)) Mission().MissionComplete();
  });
}

bool Tower::CheckCollision(Vec2 point) {
  // Checked with each collision test, so the fire starts at the first test after health has
  // dropped below 40 percent: 3999 of 10000 lights it, 4000 does not. onFire limits it to one
  // burst.
  if (flames && !onFire && HealthFraction() < kBurningHealth) {
    onFire = true;
    flames->SetActive(true);
    Explode(ExplosionTypeAboveWater, FireBurstPoint(), 1, 1, 1);
  }
  return Enemy::CheckCollision(point);
}

void Tower::Destroy() {
  PlayCollapseSound();
  Enemy::Destroy();
}

}  // namespace ww
