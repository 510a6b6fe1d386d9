/*
 * Builds a generator as a child of its owner and makes its end known in two ways: a flag that
 * IsDown polls, and an event to which the ground turrets listen. Death and removal are separate
 * steps, so both signals come while the object still exists.
 */
#include "enemies/structures/generator.h"

#include "core/events.h"
#include "core/observer.h"
#include "enemies/structures/tower.h"

namespace ww {
namespace {
constexpr float kCoreHeight = 1.6f;
constexpr float kRemovalDelay = 0.2f;
}  // namespace

Generator& Generator::Create(ObjectRef parent, Vec2 localPosition) {
  Assembly assembly;
  auto& generator = NewObject("Generator", parent).Add<Generator>();
  generator.BuildBody({.rig = "generator",
                       .animation = "idle",
                       .healthBarAt = Vec2{0, 4.2f},
                       .healthBarScale = 1.5f,
                       .sortingOrder = kSortingOrder});
  generator.enemySprite->object.SetLocalY(kCoreHeight);
  generator.object.SetLocalPosition(localPosition);
  generator.explosionType = ExplosionTypeBuilding;
  generator.enemyCollisionRadius = 2.25f;
  return generator;
}

void Generator::SetUp() {
  SetStats({.health = 5500,
            .speed = RandomRange(3.5f, 4.5f),
            .xp = 2750,
            .bulletSpeed = 7,
            .coinAwarded = 5,
            .turnSpeed = RandomRange(0.5f, 1.5f)});
  AddMarkersShortly();
}

void Generator::Destroy() {
  PlayCollapseSound();
  // Set at once, since the object lingers for 0.2 s: without the flag, IsDown would report the
  // generator as standing until it is removed.
  _isDead = true;
  After(*this, kRemovalDelay, [this] { Enemy::Destroy(); });
  Observer::DispatchCustomEvent(events::kGeneratorDestroyed);
}

}  // namespace ww
