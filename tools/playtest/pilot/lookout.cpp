/*
 * Gathers from the scene and the object pools what a pilot reacts to: threats, targets, things to
 * collect, marked places and blows about to land. Look walks the scene tree first, because
 * SeeEnemies needs the waypoints found there to tell which enemies are marked. A threat is a
 * segment with a velocity, a reach and a damage: a shot has no length, while a beam is long and
 * stands still. Velocities come from Track, which compares positions with those of the look
 * before, so these must be kept between looks.
 */
#include "pilot/lookout.h"

#include "bosses/bark_meow/bark_meow.h"
#include "bosses/bots/portal.h"
#include "bosses/dragons/dragon.h"
#include "bosses/dragons/dragon_manager.h"
#include "bosses/sentinel/sentinel.h"
#include "bosses/tomas/target_marker.h"
#include "core/globals.h"
#include "core/mission/game_shared_data.h"
#include "core/mission/mission_manager.h"
#include "core/mission/physics_manager.h"
#include "core/pickups/coin.h"
#include "core/pickups/heart.h"
#include "enemies/attacks/blade.h"
#include "enemies/attacks/enemy_missile.h"
#include "enemies/attacks/laser.h"
#include "enemies/attacks/lightning_attack.h"
#include "enemies/attacks/thunder_attack.h"
#include "enemies/enemy.h"
#include "enemies/structures/laser_boundary.h"
#include "enemies/structures/laser_tower.h"
#include "player/bullet.h"
#include "player/player_controller.h"
#include "player/player_ping.h"
#include "player/powerups/powerup.h"
#include "session.h"

namespace ww {
namespace {

/// Shots further off than this are not yet a worry.
constexpr float kSightRange = 13;
/// Anything that seems faster has been moved, or lent out anew.
constexpr float kTopSpeed = 60;
/// A marker belongs to the enemy that is this close to where it points.
constexpr float kMarkerReach = 3;
/// A graphic at least this tall, and much narrower, is an upright beam.
constexpr float kColumnHeight = 10;
// A graphic 11 tall counts at 4 wide, since 4 times 2.2 is 8.8, but not at 6 wide, which would
// need 13.2.
constexpr float kColumnSlimness = 2.2f;
constexpr float kColumnRadius = 1.3f;
constexpr float kBossRadius = 3;
// Guesses at the cost of a touch, where it is dealt frame by frame.
constexpr float kBeamDamage = 250;
constexpr float kContactDamage = 40;

bool IsInSight(Vec2 position) { return Distance(position, Plane().Position()) < kSightRange; }

/// An upright sheet of light through the whole sky.
Threat Curtain(const Enemy& source, float reach, float damage) {
  constexpr float kHeight = 30;
  const Vec2 foot = source.Position();
  return {foot, foot + Vec2{0, kHeight}, {}, reach, damage};
}

void SeeWarnings(Sighting& sighting, const Portal& portal) {
  for (const Sprite* strip : portal.strobes) {
    if (!strip->IsActive()) continue;
    const Vec2 from = strip->Position();
    const Vec2 to = from + Direction(strip->object.Rotation()) * Portal::kBeamLength;
    sighting.threats.push_back({from, to, {}, 0.5f, kBeamDamage});
  }
}

void SeeBurningRiver(Sighting& sighting) {
  // The river is cut to a stretch under the plane: at x = 5 it runs from -8 to 18. It is laid anew
  // at each look, so it follows the plane.
  const Vec2 below{Plane().Position().x, Globals::LOWERBOUNDARY};
  const Vec2 along{kSightRange, 0};
  sighting.threats.push_back({below - along, below + along, {}, DragonManager::kFlameHeight, kContactDamage});
}

}  // namespace

Sighting Lookout::Look() {
  elapsed = static_cast<float>(Now() - std::exchange(lastLook, Now()));
  // The last look's positions become the ones to compare with. An object missed at one look
  // therefore has no velocity when it comes back.
  before.swap(now);
  now.clear();

  Sighting sighting;
  SeeScene(sighting, World::Current().Root());
  SeeShots(sighting);
  SeeEnemies(sighting);
  for (const Heart* heart : Hits().heartsInScene) {
    if (heart) sighting.prizes.push_back(heart->Position());
  }
  const bool orbsCount = Mission().missionType == MissionType::Multiplier;
  for (const Coin* coin : Pools().coinsInUse) {
    if (coin && !coin->IsCollected()) (orbsCount ? sighting.prizes : sighting.loot).push_back(coin->Position());
  }
  return sighting;
}

// Notes the position for the next look and returns the velocity since the last one. If 0.1 seconds
// have passed, a move of 2 gives 20, while a move of 7 gives 70, over the limit, and counts as
// standing still. So does an object not tracked last time.
Vec2 Lookout::Track(const Object& object, Vec2 position) {
  now[object.InstanceId()] = position;
  const auto earlier = before.find(object.InstanceId());
  if (earlier == before.end()) return {};
  const Vec2 velocity = (position - earlier->second) * Fraction(1, elapsed);
  return Length(velocity) < kTopSpeed ? velocity : Vec2{};
}

void Lookout::SeeShots(Sighting& sighting) {
  const auto see = [&](const Component& shot, float radiusSquared, float damage) {
    const Vec2 at = shot.Position();
    // Tracked even out of sight, so a shot that comes into range already has a velocity.
    const Vec2 velocity = Track(shot.object, at);
    if (shot.IsActive() && IsInSight(at))
      sighting.threats.push_back({at, at, velocity, std::sqrt(radiusSquared), damage});
  };
  for (const Bullet* bullet : Pools().enemyBulletInUse) {
    if (bullet && !bullet->hasHit) see(*bullet, bullet->radiusEffectSquared, bullet->damage);
  }
  for (const EnemyMissile* missile : Pools().enemyMissilesInUse) {
    if (missile && !missile->hasHit) see(*missile, missile->radiusSQ, missile->damage);
  }
}

void Lookout::SeeEnemies(Sighting& sighting) {
  for (Enemy* enemy : Pools().enemyList) {
    if (!enemy || !enemy->IsActive() || enemy->isDestroyed || !enemy->_isInteractable) continue;
    if (const auto* wall = dynamic_cast<const LaserBoundary*>(enemy)) {
      if (!wall->IsBurning()) continue;
      // Two curtains in one place: the glow, and a core at ten times the damage, 2500. The loop
      // then moves on, so a wall is never a target.
      sighting.threats.push_back(Curtain(*wall, LaserBoundary::kGlowReach, kBeamDamage));
      sighting.threats.push_back(Curtain(*wall, LaserBoundary::kCoreReach, 10 * kBeamDamage));
      continue;
    }
    // Unlike a wall, a tower goes on to be a body to avoid and perhaps a target.
    if (const auto* tower = dynamic_cast<const LaserTower*>(enemy); tower && tower->IsBeamOn()) {
      sighting.threats.push_back(Curtain(*tower, LaserTower::kBeamReach, kContactDamage));
    }
    const Vec2 at = enemy->offset != Vec2{} ? enemy->offset : enemy->Position().xy();
    const Vec2 velocity = Track(enemy->object, at);
    // Only the threat depends on range; a distant enemy can still be a target.
    if (IsInSight(at)) {
      sighting.threats.push_back({at, at, velocity, enemy->isBoss ? kBossRadius : 1, kContactDamage});
    }
    if (!enemy->isDestructable || enemy->stats.health < 0 || enemy->stats.maxHealth <= 0) continue;
    // Measured from the enemy's own position, not from `at`, since the waypoints are the positions
    // of ping targets.
    const bool marked = std::ranges::any_of(
        sighting.waypoints, [&](Vec2 mark) { return Distance(mark, enemy->Position()) < kMarkerReach; });
    sighting.targets.push_back({enemy, enemy->object.InstanceId(), at, velocity, marked || enemy->isBoss});
  }
}

void Lookout::SeeScene(Sighting& sighting, const Object& object) {
  for (const auto& owned : object.Components()) {
    const Component* component = owned.get();
    if (component->AsGraphic() || !component->IsRunning()) continue;
    const Vec2 at = component->Position();
    if (const auto* ping = dynamic_cast<const PlayerPing*>(component)) {
      if (ping->Target() && ping->Kind() == PlayerPing::Type::Yellow)
        sighting.waypoints.push_back(ping->Target()->Position());
    } else if (const auto* portal = dynamic_cast<const Portal*>(component)) {
      SeeWarnings(sighting, *portal);
    } else if (const auto* dragons = dynamic_cast<const DragonManager*>(component)) {
      if (dragons->IsRiverBurning()) SeeBurningRiver(sighting);
    } else if (const auto* enemy = dynamic_cast<const Enemy*>(component)) {
      // The body's own sprite is left out, or a tall, slim enemy would pass for a beam.
      SeeColumns(sighting, object, enemy->enemySprite);
      SeeWindUp(sighting, *enemy);
    } else if (dynamic_cast<const TargetMarker*>(component)) {
      sighting.threats.push_back({at, at, {}, TargetMarker::kBlastRadius, kContactDamage});
    } else if (dynamic_cast<const LightningAttack*>(component)) {
      SeeColumns(sighting, object, nullptr);
    } else if (const auto* thunder = dynamic_cast<const ThunderAttack*>(component)) {
      // Counts as a beam before it burns. Once on, the laser is left to the branch for lasers, so
      // it isn't listed twice.
      if (FindRunning<Sprite>(object) && !thunder->GetLaser().IsOn()) SeeBeam(sighting, thunder->GetLaser());
    } else if (const auto* laser = dynamic_cast<const Laser*>(component)) {
      if (!laser->IsOn()) continue;
      SeeBeam(sighting, *laser);
      // Must come straight after SeeBeam, whose new threat is the last in the list.
      if (object.GetInParents<BarkMeow>()) sighting.pursuingBeam = sighting.threats.back();
    } else if (const auto* blade = dynamic_cast<const Blade*>(component)) {
      if (blade->isInUse) sighting.threats.push_back({at, at, Track(object, at), 1.4f, kBeamDamage});
    } else if (dynamic_cast<const Powerup*>(component)) {
      sighting.loot.push_back(at);
    }
  }
  for (const auto& child : object.Children()) {
    if (child->IsActive()) SeeScene(sighting, *child);
  }
}

void Lookout::SeeWindUp(Sighting& sighting, const Enemy& enemy) {
  if (!enemy.enemySprite) return;
  if (dynamic_cast<const Dragon*>(&enemy)) SeeTells(sighting, enemy);
  const std::string_view pose = enemy.enemySprite->CurrentAnimation();
  if (pose == "laserLoad" || pose == "laserAttackStart") {
    // The pose alone makes the beam a threat, whether or not the laser is on.
    const Laser* laser = enemy.object.GetInChildren<Laser>();
    if (!laser) return;
    SeeBeam(sighting, *laser);
    // A droid charges for long enough to fly across its line.
    if (pose == "laserLoad") sighting.threats.back().damage = kContactDamage / 4;
  } else if (pose == "attack1" && dynamic_cast<const Sentinel*>(&enemy)) {
    // The box that it marks out for its arms.
    const Vec2 at = enemy.Position();
    // For an enemy at x = 10 the line runs from 1 to -2, at 1.15 above its position.
    sighting.threats.push_back({at + Vec2{-9, 1.15f}, at + Vec2{-12, 1.15f}, {}, 2.2f, kBeamDamage});
  }
}

void Lookout::SeeTells(Sighting& sighting, const Enemy& enemy) {
  // The poses of a dragon that end in a blow: the raised paw before the blue blast, the glowing throat before an
  // aimed shot. `release` is how far into the pose the blow comes, which a player learns by watching.
  struct Tell {
    std::string_view pose;
    int track;
    std::string_view from;
    float release;
  };
  static constexpr std::array kTells{Tell{"zeduzadAttack", 1, "zeduzadAttack", 0.85f},
                                     Tell{"attackAim", 0, "fire", 1.98f}};
  Skeleton& body = *enemy.enemySprite;
  const float pace = body.timeScale * body.stateTimeScale;
  for (const Tell& tell : kTells) {
    // A stopped animation gives no time for the blow, and would divide by zero below.
    if (body.CurrentAnimation(tell.track) != tell.pose || pace <= 0) continue;
    const float ahead = tell.release - body.TrackTime(tell.track);
    // Pose time left becomes real time: at 0.25 into the first pose 0.6 remains, which takes 0.3
    // seconds at pace 2. Below zero the blow has already come, and the pose is no longer a
    // warning.
    if (ahead >= 0) sighting.windUps.push_back({body.FindBone(tell.from).WorldPosition(), ahead / pace});
  }
}

void Lookout::SeeBeam(Sighting& sighting, const Laser& laser) {
  constexpr float kAssumedLength = 30;
  const Bone beam = laser.laser->FindBone("laser");
  const Vec2 from = beam.WorldPosition();
  // A mirrored beam has a negative scale, hence the absolute value. A bone scale of 0.8 on an
  // object scale of 2 is 1.6 thick, and reaches 0.8 to each side.
  const float thickness = std::abs(beam.Scale().y * laser.laser->object.WorldScale().y);
  sighting.threats.push_back(
      {from, from + Direction(beam.WorldHeading()) * kAssumedLength, {}, thickness / 2, kBeamDamage});
}

void Lookout::SeeColumns(Sighting& sighting, const Object& owner, const Graphic* except) {
  const auto see = [&](const Graphic& graphic) {
    // Graphics of a laser are left to SeeBeam, which reads the line from its bone.
    if (&graphic == except || !graphic.visible || graphic.object.GetInParents<Laser>()) return;
    const Rect bounds = graphic.WorldBounds();
    const Vec2 size = bounds.Size();
    if (size.y < kColumnHeight || size.y < size.x * kColumnSlimness) return;
    const float x = bounds.Centre().x;
    // The beam runs up the middle of the graphic. One that is 12 tall and 4 wide gets a reach of
    // 1.3, not 2.
    sighting.threats.push_back(
        {{x, bounds.min.y}, {x, bounds.max.y}, {}, std::min(size.x / 2, kColumnRadius), kBeamDamage});
  };
  ForEachRunning<Graphic>(see, owner);
}

}  // namespace ww
