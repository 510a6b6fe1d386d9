// Rovo Zara's weapons, fired by the events of her animations.

#include "bosses/blade_rack.h"
#include "bosses/rovo_zara/jelly_fish.h"
#include "bosses/rovo_zara/rovo_zara.h"
#include "bosses/rovo_zara/rovo_zara_states.h"
#include "core/audio_manager.h"
#include "core/data/plist.h"
#include "core/globals.h"
#include "core/mission/game_shared_data.h"
#include "enemies/attacks/enemy_fire.h"
#include "stage/bullet_child_effect.h"

namespace ww {
namespace {
constexpr float kBulletRange = 4000_pt;
constexpr float kPincherBulletSeconds = 3;
/// Degrees from straight down towards the right. The pairs are cut in this order.
constexpr float pincherRotation[] = {125, -125, 90, -90, 55, -55, 20, -20};
constexpr float kScatterPerCut = 10;
constexpr float kReboundHeight = 100_pt;

constexpr int kFirstVolley = 15;
constexpr int kMoreMissilesPerPhase = 25;
constexpr float kMissileInterval = 0.05f;
constexpr int kJellyFishPerSummons = 5;

constexpr float kLowestBlade = 15;
constexpr float kBladeStep = 30;
constexpr float kBladeDamagePerFrame = 22;

constexpr float kLeapX = 2000_pt;
constexpr float kLeapHeight = 350_pt;
constexpr float kLeapSeconds = 1.37f;

// Fills in what her sonic shots share, over whatever the caller set. Callers test the result for
// null before they touch the bullet.
Bullet* FireSonicShot(EnemyShot shot) {
  shot.range = kBulletRange;
  shot.impact = BulletType::EnemyBulletBlueExplosion;
  shot.effect = &Pools().sonicBulletEffectList;
  return FireEnemyBullet(shot);
}
}  // namespace

void RovoZara::ShootPhase1() {
  for (const std::string_view name : {"Pointer1", "Pointer2"}) {
    const Bone gun = enemySprite->FindBone(name);
    Bullet* bullet = FireSonicShot({.from = gun.WorldPosition(),
                                    .heading = gun.WorldHeading(),
                                    .seconds = 4,
                                    .damage = stats.bulletDamage,
                                    .radius = 220_pt,
                                    .picture = "rovo_zara_shots/pearl",
                                    .scale = 2.5f,
                                    .pushBack = 25_pt});
    // Only its rings show, unless there were none to be had.
    if (bullet && bullet->object.GetInChildren<BulletChildEffect>()) bullet->SetOpacity(0);
  }
}

void RovoZara::Phase3Attack() {
  // Her aim worsens as she loses tentacles: up to 10 degrees either way before the first cut, 40
  // after the third.
  const float scatter = kScatterPerCut * static_cast<float>(destroyTentacleState + 1);
  // Once back in its pool, a bullet may be anyone's.
  const auto forget = [boss = Handle<RovoZara>(this)](const Bullet& bullet) {
    // A bullet can outlive her, so the list is touched only while the handle still finds her.
    if (boss) RemoveFrom(boss->reboundBullet, bullet);
  };
  // The cut pairs come first in the table, so starting here skips them: 8 bullets at first, then
  // 6, 4 and 2. The bones' names count from 1, hence index + 1.
  for (int index = 2 * destroyTentacleState; index < std::ssize(pincherRotation); ++index) {
    // Taking away 90 turns degrees from straight down into a heading: 20 becomes -70, down to the
    // right, and 125 becomes 35, up to the right.
    Bullet* bullet = FireSonicShot({.from = BonePosition(Numbered("Pincher", index + 1)),
                                    .heading = pincherRotation[index] - 90 + scatter * (2 * RandomValue() - 1),
                                    .seconds = kPincherBulletSeconds,
                                    .damage = 5 * stats.bulletDamage,
                                    .radius = 375_pt,
                                    .picture = "rovo_zara_shots/pearl",
                                    .scale = 5.2f,
                                    .pushBack = 35_pt,
                                    .onEnd = forget});
    if (bullet) reboundBullet.push_back(bullet);
  }
}

// Sends a pincher's bullet back up when it comes within kReboundHeight of the floor. One that was
// fired upward may run out without getting there, and then its onEnd takes it off the list.
void RovoZara::BulletReboundSeq() {
  ForEachLive(reboundBullet, [this](Bullet& bullet) {
    if (bullet.hasHit || bullet.Position().y >= Globals::LOWERBOUNDARY + kReboundHeight) return;
    // Taken off the list so that it bounces once. If it stayed, it could still be low on the next
    // tick and be turned downward again.
    RemoveFrom(reboundBullet, bullet);
    KillTweens(bullet.object);
    // A bullet's rotation is 90 less than its heading. Changing the sign mirrors the path in the
    // floor: -70 becomes 70, with the full range and time to fly again.
    const float heading = bullet.object.Rotation() + 90;
    LaunchEnemyBullet(bullet, {.heading = -heading, .range = kBulletRange, .seconds = kPincherBulletSeconds});
  });
}

// It is thrown at the floor, and then floats up faster and faster.
void RovoZara::DeployMine() {
  Mine* mine =
      LayMine({.from = Position().xy() + Vec2{0, 250_pt}, .damage = 300, .lifetime = 8, .verticalAcceleration = -7});
  if (!mine) return;
  mine->missileSprite->picture = "rovo_zara_shots/urchin";
  mine->radiusSQ = 250_pt;
  mine->gravity = -18;
  mine->explosionType = ExplosionTypeAir2;
  mine->object.SetScale(0.8f);
  // In place of a mine's usual slow turn.
  mine->tweenId.Kill();
  // Each half second adds 360 times 0.34, about 122 degrees, and the sign of her root scale picks
  // the direction. Linear easing keeps the speed even from one loop to the next.
  RotateBy(mine, 360 * GetRootScaleX(), 0.5f).Ease(kLinear).Play(mine->tweenId).Loop();
}

void RovoZara::FireMissileVolley() {
  // The volley grows with the phase: 15 missiles while walking, 40 swimming, 65 spread and 90
  // leaping. At one every 0.05 seconds, ninety take 4.5 seconds.
  const int missiles = kFirstVolley + kMoreMissilesPerPhase * static_cast<int>(currentState);
  Sequence(tweenId).Call([this] { MissileAttack(); }).Wait(kMissileInterval).Loop(missiles);
}

void RovoZara::MissileAttack() {
  const HomingShot shot{.from = Position().xy() + Vec2{0, 450_pt},
                        .heading = 180 * RandomValue(),
                        .damage = 3 * stats.bulletDamage,
                        .speed = 25,
                        .homingMultiplier = 3,
                        .lifetime = 15,
                        .radiusSQ = 150_pt,
                        .picture = "rovo_zara_shots/piranha",
                        .explodesOnWater = true};
  if (LaunchHomingMissile(shot)) PlaySound(AudioType::Enemy, "deatomizerSound", 0.85f);
}

void RovoZara::DoubleRocket() {
  for (const std::string_view name : {"claw1", "claw2"}) {
    const Bone claw = enemySprite->FindBone(name);
    // Homing is set for 20 seconds against a lifetime of 12, so it does not run out before the
    // rocket does.
    LaunchHomingMissile({.from = claw.WorldPosition(),
                         .heading = claw.WorldHeading(),
                         .damage = 250,
                         .speed = 18,
                         .homingMultiplier = 1.5f,
                         .homingSeconds = 20,
                         .lifetime = 12,
                         .radiusSQ = 0.7f,
                         .picture = "rovo_zara_shots/squid",
                         .scale = 1.5f,
                         .isDestructable = false,
                         .explodesOnWater = true});
  }
}

void RovoZara::SpawnJellyFish() {
  for (int made = 0; made < kJellyFishPerSummons; ++made) JellyFish::Create().Init();
}

// Makes one jellyfish a second for 15 seconds. The swarm state's Enter sets no timer, so the
// completion of this sequence is what moves her on to idling.
void RovoZara::SummonJellyFishSwarm() {
  Sequence(tweenId).Call([] { JellyFish::Create().Init(); }).Wait(1).Loop(NUMBER_OF_JELLY_SWARM).OnComplete([this] {
    stateMachine->EnterState<OktoStateIdlePhase4>();
  });
}

// A fan over her head, beginning on the side that she faces.
void RovoZara::CreateBlades() {
  // Facing right, the headings run 15, 45, 75 and so on; facing left they run 165, 135, 105, the
  // mirror image.
  blades->Throw({.from = Position(),
                 .firstHeading = Facing() > 0 ? kLowestBlade : 180 - kLowestBlade,
                 .step = Facing() * kBladeStep,
                 .range = 6000_pt,
                 .seconds = 5});
}

void RovoZara::CheckBladeContact() { blades->CutPlayer(kBladeDamagePerFrame); }

// The target is a fixed x in the arena, not a distance from where she stands. Her facing picks its
// sign, so she must already be turned towards the side where she is to land.
void RovoZara::Leap() {
  Log("jump");
  // The walls have been creeping in, and beyond them she could be neither seen nor shot.
  const float x = std::min(std::max(Facing() * kLeapX, globals.LEFTBOUNDARY), globals.RIGHTBOUNDARY);
  const Vec2 landing{x, Globals::LOWERBOUNDARY - 0.6f};
  JumpTo(object, landing, kLeapHeight, 1, kLeapSeconds).Play(tweenId);
}

}  // namespace ww
