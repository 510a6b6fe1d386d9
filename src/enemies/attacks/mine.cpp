/*
 * Lets a mine fall to the water line and bob there. Init gives it its usual values and a slow
 * spin, Update integrates the vertical speed, and the base class handles removal.
 */
#include "enemies/attacks/mine.h"

#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "enemies/steering.h"
#include "player/player_controller.h"

namespace ww {
namespace {
constexpr float kShareOfHealth = 0.25f;
constexpr float kSpinDegreesPerSecond = 35;
constexpr float kSpinSeconds = 100;
constexpr float kFloatingDepth = 0.65f;
constexpr int kOverTheWater = 10;
}  // namespace

Mine& Mine::Create(ObjectRef parent) {
  Assembly assembly;
  auto& mine = Build<Mine>("Mine", parent, "enemy_shots/mine");
  // It floats low, and the front of the water would all but hide it.
  mine.missileSprite->SetSorting(SortingLayer::kForeground, kOverTheWater);
  return mine;
}

void Mine::Init() {
  if (hasHit) return;
  gravity = 0;
  // A caller's own duration or damage must be set after Init, which overwrites both.
  duration = 12;
  radiusSQ = 300_pt;
  explosionType = ExplosionTypeBuilding;
  damage = kShareOfHealth * Plane().stats.maxHealth;
  isDestructable = false;
  EnemyMissile::Init();
  RotateBy(object, kSpinDegreesPerSecond * kSpinSeconds, kSpinSeconds).Ease(kLinear).Play(tweenId);
}

void Mine::Update() {
  if (!scheduleUpdate) return;
  const float step = kPointsPerFrame * DeltaTime();
  gravity -= verticalAcceleration * step;
  if (Position().y < Globals::LOWERBOUNDARY - kFloatingDepth) {
    // It turns upwards at 1 point per frame or more, however fast it fell: with a pull of 0.05 a
    // frame, -4.05 becomes 1.05 and stays there until the mine is above the line again.
    gravity = std::max(gravity, 1.0f) + verticalAcceleration * step;
  }
  object.Translate({0, gravity * step});
}

void Mine::ResetValues() {
  EnemyMissile::ResetValues();
  // Init leaves this one alone, so a changed value would otherwise last into the next use.
  verticalAcceleration = kUsualAcceleration;
}

}  // namespace ww
