/*
 * Dresses a carrier bullet in an animated ball with red or blue embers. The colour setters mark
 * the bullet's type and pick the skin, then go through Ignite to SetEnabled, which shows the ball
 * and remembers the carrier. From then on PhysicsUpdate moves a carrier that drifts, and
 * LateUpdate turns the ball along the path it has covered. Disabling the component resets it for
 * the next carrier.
 */
#include "enemies/attacks/fireball.h"

#include "player/bullet.h"

namespace ww {
namespace {
constexpr int kSortingOrder = 1000;
constexpr float kEmberSeconds = 1;

// Each physics step of a drift.
constexpr float kDriftStep = 5_pt;
constexpr float kBobStep = 15_pt;
constexpr float kBobDegrees = 1.5f;

// At 18 a second and a life of one second, about 18 embers of a trail are alive at once. They
// leave within 30 degrees of straight up until Ignite turns the trail.
Particles& AddEmbers(Object& parent, Color hot, Color cold) {
  Particles& embers = parent.AddChild<Particles>("Trail", ParticleSettings{.picture = "enemy_shots/puff",
                                                                           .perSecond = 18,
                                                                           .lifetime = {kEmberSeconds},
                                                                           .size = {0.6f, 1},
                                                                           .growth = 0.2f,
                                                                           .speed = {0.5f, 1.5f},
                                                                           .heading = {60, 120},
                                                                           .area = {0.2f, 0.2f},
                                                                           .startColor = hot,
                                                                           .endColor = cold.WithAlpha(0.2f)});
  embers.SetSorting(SortingLayer::kEnemies, kSortingOrder - 1);
  embers.SetActive(false);
  return embers;
}
}  // namespace

Fireball& Fireball::Create(Object& object) {
  Assembly assembly;
  Fireball& fireball = object.Add<Fireball>();
  fireball.redTrail = &AddEmbers(object, Color::Hex(0xffc23f), Color::Hex(0xf0482f));
  fireball.blueTrail = &AddEmbers(object, Color::Hex(0x9ff0ff), Color::Hex(0x3a5fe0));
  fireball.skeletonAnimation = &object.AddChild<Skeleton>("Ball", "enemy_fire");
  fireball.skeletonAnimation->SetSorting(SortingLayer::kEnemies, kSortingOrder);
  return fireball;
}

void Fireball::SetRedFireBallTrail(Bullet& carrier, float rotation, std::string_view animName, bool drifts) {
  carrier.bulletType = BulletType::EnemyBulletFireballRed;
  skeletonAnimation->SetSkin("red");
  Ignite(carrier, *redTrail, rotation, animName, drifts);
}

void Fireball::SetBlueFireBallTrail(Bullet& carrier, float rotation, std::string_view animName, bool drifts) {
  carrier.bulletType = BulletType::EnemyBulletFireballBlue;
  skeletonAnimation->SetSkin("blue");
  Ignite(carrier, *blueTrail, rotation, animName, drifts);
}

void Fireball::Ignite(Bullet& carrier, Particles& trail, float rotation, std::string_view animName, bool drifts) {
  trail.object.SetRotation(rotation);
  trail.SetActive(true);
  SetEnabled(carrier, animName, drifts);
}

void Fireball::SetEnabled(Bullet& carrier, std::string_view animName, bool drifts) {
  SetActive(true);
  skeletonAnimation->Play(animName, kLoop);
  bullet = &carrier;
  isFireBallActive = drifts;
}

void Fireball::ResetFireball() {
  for (Particles* trail : {redTrail, blueTrail}) {
    trail->SetActive(false);
    // The trails are public, so a user may have changed this; the next one starts from the usual
    // second.
    trail->settings.lifetime = {kEmberSeconds};
  }
  bullet = nullptr;
  // Forgotten so that the next flight does not begin by turning the ball along the jump from where
  // this one ended.
  lastPosition.reset();
  isFireBallActive = false;
}

void Fireball::PhysicsUpdate() {
  if (!isFireBallActive || !bullet) return;
  Object& carrier = bullet->object;
  // The carrier's own rotation is the phase of the bob: at 90 degrees it climbs 15 points in a
  // step, at 270 it sinks as much, and at 1.5 degrees a step a full wave takes 240 steps.
  carrier.Translate({moveFireballLeft ? -kDriftStep : kDriftStep, SinDegrees(carrier.Rotation()) * kBobStep});
  carrier.Rotate(kBobDegrees);
}

void Fireball::LateUpdate() {
  const Vec2 position = Position();
  // A frame without movement has no direction to offer, so the ball keeps its last angle.
  if (lastPosition && *lastPosition != position) {
    // The unturned ball heads down: a move straight down has a heading of -90, which gives 0 here,
    // and a move to the right gives 90.
    skeletonAnimation->object.SetRotation(Heading(position - *lastPosition) + 90);
  }
  lastPosition = position;
}

}  // namespace ww
