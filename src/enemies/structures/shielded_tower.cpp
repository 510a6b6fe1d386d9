/*
 * Guards a tower by using the shield's hit shape in place of its own until its generator is down.
 * Tick polls the generator, and the first tick that finds it dead or gone drops the shield and
 * then tells the subclass through OnShieldDown, once. RemoveShield puts back the collider that
 * BuildTower stored.
 */
#include "enemies/structures/shielded_tower.h"

#include "enemies/structures/generator.h"
#include "player/player_ping.h"

namespace ww {
namespace {
constexpr Color kOrange = Color::Bytes(255, 127, 0);
constexpr int kRippleTrack = 1;
}  // namespace

void ShieldedTower::BuildShield() {
  shield = &object.AddChild<Skeleton>("Shield", "tower_shield", "idle");
  shield->SetSorting(SortingLayer::kEnemies, kSortingOrder + 1);
  UseHitShape(&shield->object.Add<SlotCollider>(*shield, "box"), HitTest::kBounds);
  generator = &Generator::Create(object, {kGeneratorDistance, 0});
  generator->SetActive(false);
  explosionType = ExplosionTypeBuildingMission;
  _jsonScale = 2.5f;
}

void ShieldedTower::TakeStand() { StandAt(RandomRange(3000_pt, 4000_pt)); }

void ShieldedTower::StartGenerator() {
  generator->SetActive(true);
  generator->Init();
}

void ShieldedTower::RemoveShield() {
  shielded = false;
  UseHitShape(towerCollider, HitTest::kBounds);
  // A ripple still running on its own track would go on over the collapse.
  shield->ClearTrack(kRippleTrack);
  shield->Play("collapse");
  shield->OnFinished(*this, [this](std::string_view) { shield->SetActive(false); });
}

void ShieldedTower::Highlight(PlayerPing& marker) { marker.bgImage->color = marker.image->color = kOrange; }

void ShieldedTower::Tick() {
  if (!shielded || !Generator::IsDown(generator)) return;
  RemoveShield();
  OnShieldDown();
}

bool ShieldedTower::TakeHit(float damage) {
  if (!shielded) return TakeBareHit(damage);
  // Under rapid fire a ripple plays out instead of starting afresh with each hit.
  if (shield->IsFinished(kRippleTrack)) shield->Play("ripple", kOnce, {.track = kRippleTrack});
  return false;
}

}  // namespace ww
