/*
 * Keeps up to three pooled bullets circling a centre that the caller passes in. Add fills a slot,
 * Step moves the bullets and turns the slots, and a slot is freed either by its bullet's own
 * callback or by Burst.
 */
#include "player/weapons/proton_orbit.h"

#include "core/audio_manager.h"
#include "core/mission/game_shared_data.h"
#include "player/weapons/gun_effects.h"
#include "player/weapons/player_shot.h"

namespace ww {
namespace {

constexpr float kRadius = 100_pt;
constexpr float kBulletScale = 4.2f;
constexpr int kSortingOrder = -19;

bool IsFree(const ProtonBulletSlot& slot) { return !slot.bullet; }

Vec2 PlaceOf(const ProtonBulletSlot& slot, Vec2 centre) { return centre + Direction(slot.angle) * kRadius; }

}  // namespace

bool ProtonOrbit::HasFreeSlot() const { return std::ranges::any_of(slots, IsFree); }

Bullet* ProtonOrbit::Add(Vec2 centre, float damage) {
  const auto slot = std::ranges::find_if(slots, IsFree);
  if (slot == slots.end()) return nullptr;
  PlaySound(AudioType::Player, "magicFire");
  Bullet* bullet = Pools().TakePlayerBullet();
  if (!bullet) return nullptr;

  // The callback holds a reference into the slots, so the orbit must stay at its address. The
  // comparison keeps a late call from clearing a slot that Burst has emptied or that holds a newer
  // bullet.
  const auto release = [slot](const Bullet& ended) {
    if (slot->bullet == &ended) slot->bullet = nullptr;
  };
  bullet->InitProtonBullet(release, release);
  bullet->bulletType = BulletType::ProtonCanon;
  bullet->damage = damage;
  bullet->SetSpriteFrame(shot_art::kProton);
  bullet->SetSortingLayer(SortingLayer::kPlayer, kSortingOrder);
  bullet->SetPosition(PlaceOf(*slot, centre));
  bullet->object.SetScale(kBulletScale);
  bullet->InitializeBullet();
  Attach(Pools().trailEffectList, *bullet);
  slot->bullet = bullet;
  return bullet;
}

void ProtonOrbit::Step(Vec2 centre, float degrees) {
  for (ProtonBulletSlot& slot : slots) {
    if (slot.bullet) slot.bullet->SetPosition(PlaceOf(slot, centre));
    // Empty slots turn too, which keeps all three 120 degrees apart for the next bullet.
    slot.angle = WrapDegrees(slot.angle + degrees);
  }
}

void ProtonOrbit::Burst() {
  for (ProtonBulletSlot& slot : slots) {
    // The slot is emptied before the bullet is removed, so a release callback during removal finds
    // nothing left to clear.
    if (Bullet* bullet = std::exchange(slot.bullet, nullptr)) Pools().RemovePlayerBullet(*bullet);
  }
}

}  // namespace ww
