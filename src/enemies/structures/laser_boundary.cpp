/*
 * Waits far below the floor until an event calls the post up, then raises it, lights the beam and
 * hurts the plane by its horizontal distance. The scheduleUpdate flag doubles as the burning state
 * that Tick reads through IsBurning, and tweenId carries the delayed ignition so that switching
 * off can cancel it.
 */
#include "enemies/structures/laser_boundary.h"

#include "core/events.h"
#include "core/globals.h"
#include "core/observer.h"
#include "enemies/steering.h"
#include "player/player_controller.h"

namespace ww {
namespace {
constexpr float kCoreFactor = 10;

constexpr float kRiseSeconds = 0.35f;
constexpr float kSplashSeconds = 0.5f;
constexpr float kIgnitionDelay = 0.75f;
}  // namespace

LaserBoundary& LaserBoundary::Create() {
  Assembly assembly;
  auto& post = NewObject("LaserBoundary").Add<LaserBoundary>();
  post.BuildBody({.rig = "laser_boundary", .animation = "end", .sortingOrder = kSortingOrder + 1});
  post.waterExplosion = &post.object.AddChild<Skeleton>("Splash", "splash");
  post.waterExplosion->SetSorting(SortingLayer::kEnemies);
  post.waterExplosion->SetActive(false);
  return post;
}

void LaserBoundary::SetUp() {
  Attributes values = StockStats();
  values.bulletDamage = 5;
  SetStats(values);
  // The x is settled here, from where the plane is at set-up, and not when the post is called up.
  SetPosition({PlayerPosition().x + 1400_pt, -2000_pt});
  Observer::RegisterCustomEvent(*this, events::kActiveLaser, [this] { Activate(); });
  Observer::RegisterCustomEvent(*this, events::kDeactiveLaser, [this] { SwitchOff(); });
}

void LaserBoundary::Activate() {
  MoveYTo(object, Globals::LOWERBOUNDARY, kRiseSeconds).Play();
  waterExplosion->SetActive(true);
  waterExplosion->PlayIfPresent(Format("bg{}", globals.g_bgType - 1));
  After(*this, kSplashSeconds, [this] { waterExplosion->SetActive(false); });
  // The 0.75 s let the 0.35 s rise finish first. It runs on tweenId, so a SwitchOff within that
  // time keeps the beam from lighting afterwards.
  After(tweenId, kIgnitionDelay, [this] {
    scheduleUpdate = true;
    enemySprite->Play("boundaryTower", kLoop);
  });
}

void LaserBoundary::SwitchOff() {
  tweenId.Kill();
  scheduleUpdate = false;
  enemySprite->Play("end", kLoop);
}

void LaserBoundary::Tick() {
  if (!IsBurning() || !IsPlayerFlying()) return;
  const float distance = std::abs(PlayerPosition().x - Position().x);
  // The two reaches nest: at 50 pt a tick deals 5 and then 50, at 200 pt just 5.
  if (distance < kGlowReach) player->GotHit(stats.bulletDamage);
  if (distance < kCoreReach) player->GotHit(stats.bulletDamage * kCoreFactor);
}

}  // namespace ww
