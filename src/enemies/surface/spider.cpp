/*
 * Builds the body, beam and wind-up that both kinds of spider carry, and supplies their entrance,
 * walk and beam test. BuildSpider has to come first, since Enter's event handlers and the beam
 * methods use the laser it makes.
 */
#include "enemies/surface/spider.h"

#include "enemies/attacks/laser.h"
#include "enemies/attacks/wind_up.h"
#include "enemies/steering.h"

namespace ww {
namespace {
constexpr float kWalkingSpeed = 2000_pt;
constexpr float kMixSeconds = 0.2f;
constexpr int kSortingOrder = -3;
}  // namespace

void Spider::BuildSpider(std::string_view skin, float beamReach, Vec2 healthBarAt) {
  BuildBody({.rig = "spider", .skin = skin, .healthBarAt = healthBarAt, .sortingOrder = kSortingOrder});
  enemySprite->defaultMix = kMixSeconds;
  UseHitShape("box", HitTest::kExact);
  explosionType = ExplosionTypeBuilding;

  reach = beamReach;
  laser = &object.AddChild<Skeleton>("Laser", "enemy_laser", "idle");
  laser->SetSorting(SortingLayer::kEnemies, kSortingOrder - 1);
  laser->object.Add<BoneFollower>(*enemySprite, "laser");
  // Turned so that the beam's length, its local x, points up.
  laser->object.SetRotation(90);
  laser->SetActive(false);
  // Uses reach for the width, so reach is stored before this.
  SetBeamLength(kFullBeamLength);

  windUp = &WindUp::Create(object, {}, 1);
  windUp->object.Add<BoneFollower>(*enemySprite, "laser");
}

void Spider::Enter(float x, float health, float bulletDamage) {
  SetStats({.health = health,
            .speed = 2,
            .xp = 50,
            .bulletDamage = bulletDamage,
            .missileDamage = 4,
            .coinAwarded = 10,
            .turnSpeed = 2});
  SetPosition({x, kStandingHeight});
  enemySprite->PlayThenLoop("littleEntry", "littleIdle");
  OnAnimationEvent("littleLaserOn", [this] { laser->SetActive(true); });
  OnAnimationEvent("littleLaserOff", [this] { laser->SetActive(false); });
}

// A walk of 1000 points takes half a second.
float Spider::SecondsToWalk(float x) const { return std::abs(x - Position().x) / kWalkingSpeed; }

Tween Spider::WalkTo(float x) {
  enemySprite->Play("littleWalk", kLoop);
  return MoveXTo(object, x, SecondsToWalk(x));
}

void Spider::SetBeamLength(float length) {
  // The reach runs from the middle to one side, so the width is twice that: 0.5 gives 1.
  laser->FindBone("laser").SetScale({length / Laser::kLengthPerScale, 2 * reach});
}

// Only the sideways distance counts, so height makes no difference.
bool Spider::IsPlayerInBeam() const { return laser->IsActive() && std::abs(PlayerPosition().x - Muzzle().x) < reach; }

}  // namespace ww
