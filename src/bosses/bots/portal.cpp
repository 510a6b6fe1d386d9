/*
 * Drives the portal's fight as a chain of timed steps. ChangeState reads the step last begun,
 * starts the attack that follows and books its own next call, while events in the attack's
 * animation launch the weapons. TakeHit breaks the chain when health has fallen past a threshold,
 * and a ticker then counts the enemies left alive before the chain goes on with other attacks.
 * Until StartPortal is called, the portal stands outside the enemy list and loses no health.
 */
#include "bosses/bots/portal.h"

#include "bosses/blade_rack.h"
#include "bosses/boss_spiders.h"
#include "core/audio_manager.h"
#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "core/mission/game_shared_data.h"
#include "enemies/health_bar.h"
#include "enemies/steering.h"
#include "player/player_ping.h"

namespace ww {
namespace {
using enum PortalStates;

/// No kind of explosion, so the kill shows none: its death has its own.
constexpr auto kNoExplosion = static_cast<ExplosionType>(15);
constexpr int kSortingOrder = -5;
// Looks loop on a track of their own, so an attack animation and its return to idle leave the
// current look playing.
constexpr int kLookTrack = 1;

// Shares of its health.
constexpr float kBombersBelow = 0.85f;
constexpr float kSpidersBelow = 0.3f;

// Counts of live enemies, itself among them.
constexpr int kMostForABomber = 20;
constexpr int kMostForFireballs = 4;
constexpr int kMostForLasers = 3;

constexpr int kSkyFireballs = 25;
constexpr float kArenaClosesWithin = 1500_pt;
constexpr float kWardenDistance = 3000_pt;
constexpr float kWallDistance = 2500_pt;
constexpr float kWardenCreepSeconds = 20;
constexpr float kDeathDamage = 7000;

auto EnemiesAlive() { return std::ssize(Pools().enemyList); }

void CallLittleSpiders() {
  using enum LittleSpiders::SpiderType;
  for (LittleSpiders::SpiderType type : {LASER, LASER, GUN, GUN}) SendSpider(type);
}

/// It pushes its wall in for a while, and then holds it.
void CallWarden(float x, BoundarySpiders::Side side) {
  // Without a spider this side has no warden, but CheckToActivateBoundary sets the wall all the
  // same.
  BoundarySpiders* spider = PostBoundarySpider(x, side);
  if (!spider) return;
  spider->allowBoundaryChange = true;
  After(*spider, kWardenCreepSeconds, [spider] {
    spider->side = BoundarySpiders::Side::kConstant;
    spider->StopAllActions();
    spider->enemySprite->Play("littleLaserOn", kLoop);
    spider->allowBoundaryChange = false;
  });
}
}  // namespace

Portal& Portal::Create() {
  Assembly assembly;
  Portal& portal = NewObject("Portal").Add<Portal>();
  portal.BuildBody({.rig = "portal", .healthBarAt = Vec2{0, 9.6f}, .healthBarScale = 3, .sortingOrder = kSortingOrder});
  portal.UseHitShape("box", HitTest::kBounds);
  portal.BuildWeapons();
  return portal;
}

void Portal::SetUp() {
  SetStats({.health = 100000,
            .speed = 2,
            .xp = 50,
            .bulletDamage = 4,
            .missileDamage = 4,
            .coinAwarded = 10,
            .turnSpeed = 2});
  // Detached, so that beams and strikes do not move with the portal. Hiding the portal would not
  // hide them either, which is why Destroy names the lasers' container.
  for (Object* container : {lasersContainer, lightningContainer}) container->SetParent(nullptr);
  InitLasers();
  scheduleUpdate = true;
  explosionType = kNoExplosion;

  SetPosition({PlayerPosition().x + 500_pt, Globals::LOWERBOUNDARY - 50_pt});
  // Read before it is sent under water to emerge.
  offset = PortalMid = BonePosition("lights");
  enemySprite->PlayThenLoop("emerge", "idle");
  ShowLook("lookSealed");
  ListenToAnimation();
  // Off the list, it is not counted by EnemiesAlive until StartPortal puts it back.
  LeaveEnemyList();
}

void Portal::ListenToAnimation() {
  OnAnimationEvent("shootBlades", [this] { CreateBlades(); });
  // One event serves two attacks, told apart by the state that Attack has already set. The seven
  // strikes come 0.15 seconds apart, about a second in all, and run on schedulerId, so a change of
  // phase does not cut them short.
  OnAnimationEvent("shootLightning", [this] {
    if (_currentState == FIREBALL_1) ShootFireballAllDirections();
    if (_currentState != CUTUES_FORM_L) return;
    Sequence(schedulerId).Call([this] { CreateLightning(); }).Wait(0.15f).Loop(static_cast<int>(lightning.size()));
  });
  OnAnimationEvent("shootFireballs", [this] { ShootFireballUp(); });
  OnAnimationEvent("shootLaser", [this] { CreateLaser(); });
  OnAnimationEvent("shake", [] {
    Director().ShakeCamera(0.8f, 8);
    PlaySound(AudioType::Explosion, "enemyBuildingDestroy");
  });
}

void Portal::StartPortal() {
  JoinEnemyList();
  isBoss = true;
  isInvulnerable = false;
  ShowLook("lookStorm");
  // The swarm may have been fought far from here, under an open sky.
  beacon = &NewObject("Beacon", object);
  beacon->SetPosition(PortalMid);
  PlayerPing::Spawn(*beacon, true, PlayerPing::Type::Red);

  checkToActivateBoundary = Every(schedulerId, 2, 0.45f, [this] { CheckToActivateBoundary(); });
  // ChangeState answers the blades' state with lightning, so lightning opens the fight.
  _currentState = CUTUES_FORM_F;
  ChangeState();
}

void Portal::ChangeState() {
  switch (_currentState) {
    case CUTUES_FORM_L: return Attack(CUTUES_FORM_F, "shootBlades", 2.5f);
    case CUTUES_FORM_F: return Attack(CUTUES_FORM_L, "shootLightning", 3.5f);
    // Like the call for spiders below, this step books no successor: a ticker takes up the chain
    // again through StepAfter when few enough enemies are left.
    case SENTINEL_BOTS: spawnBombers = Every(schedulerId, 0.2f, 0.2f, [this] { SpawnBombers(); }); return;
    case FIREBALL_1:
      Attack(FIREBALL_2, "shootFireballs", 6);
      // The rain starts after 5 seconds and lasts about 5 more (25 balls, 0.2 seconds apart),
      // while the next step comes at 6. It therefore still falls during the fan that follows.
      Sequence(tweenId).Delay(5).Call(CreateSkyFireballs).Wait(0.2f).Loop(kSkyFireballs);
      return;
    case FIREBALL_2: return Attack(FIREBALL_1, "shootLightning", 3.5f);
    case SPIDER_LASER: return CallLittleSpiders();
    case LASER: return Attack(LASER, "shootLaser", 3.5f);
    case SPIDER_BULLET:
    case DEAD: return;
  }
}

void Portal::StepAfter(float seconds) {
  After(tweenId, seconds, [this] { ChangeState(); });
}

// The state must change before the animation starts, because the animation's events are judged by
// it.
void Portal::Attack(PortalStates state, std::string_view animation, float seconds) {
  _currentState = state;
  enemySprite->PlayThenLoop(animation, "idle");
  StepAfter(seconds);
}

// Killing tweenId first drops the step already booked; otherwise two chains would run side by
// side.
void Portal::Interrupt(PortalStates state, std::string_view look, float secondsToStep) {
  tweenId.Kill();
  ShowLook(look);
  Attack(state, "talk", secondsToStep);
}

void Portal::ShowLook(std::string_view look) { enemySprite->Play(look, kLoop, {.track = kLookTrack}); }

bool Portal::TakeHit(float damage) {
  if (!isInvulnerable) {
    stats.health -= damage;
    healthBar->SetDisplayHealth(HealthFraction());
    RevealHealthBar();
  }
  CheckPhase();
  return ReportIfDead();
}

// Each test names the states it may interrupt, so a threshold acts once and no phase is skipped. A
// blow that takes health from 0.9 to 0.2 still brings the bombers; the spiders wait for a hit
// after the fireballs' state is reached.
void Portal::CheckPhase() {
  if ((_currentState == CUTUES_FORM_L || _currentState == CUTUES_FORM_F) && HealthFraction() < kBombersBelow) {
    Interrupt(SENTINEL_BOTS, "lookHive", 5);
  }
  if ((_currentState == FIREBALL_1 || _currentState == FIREBALL_2) && HealthFraction() < kSpidersBelow) {
    Interrupt(SPIDER_LASER, "lookShielded", 2.5f);
    isInvulnerable = true;
    // The first look comes after 5 seconds, the spiders after 2.5. A look before they arrive could
    // find too few enemies and drop the shield at once.
    checkForSpiderLaser = Every(schedulerId, 5, 0.5f, [this] { CheckForSpiderLaser(); });
  }
}

// Runs every 0.2 seconds, so 20 bombers need about 4 seconds, or longer while the sky is crowded.
// With the stock spent, it keeps ticking until at most 4 enemies are left, the portal included.
void Portal::SpawnBombers() {
  if (EnemiesAlive() > kMostForABomber) return;
  if (_bombersCount > 0) {
    // Counted before the spawn is tried, so a failed spawn uses one up too and cannot hold the
    // phase open.
    --_bombersCount;
    if (Enemy* bomber = Director().SpawnEnemy("BUGBOT", PortalMid)) {
      bomber->stats.turnSpeed /= 2;
      bomber->stats.speed *= 1.35f;
    }
  }
  if (_bombersCount > 0 || EnemiesAlive() > kMostForFireballs) return;
  _currentState = FIREBALL_1;
  spawnBombers.Kill();
  ShowLook("lookFurnace");
  StepAfter(3);
}

void Portal::CheckForSpiderLaser() {
  if (_currentState != SPIDER_LASER || EnemiesAlive() > kMostForLasers) return;
  _currentState = LASER;
  checkForSpiderLaser.Kill();
  isInvulnerable = false;
  ShowLook("lookFrenzy");
  StepAfter(3);
}

// Looks again every 0.45 seconds until the player is within 1500 points, then closes the arena
// once: walls 2500 points to either side, wardens 500 further out.
void Portal::CheckToActivateBoundary() {
  const float x = Position().x;
  if (std::abs(PlayerPosition().x - x) >= kArenaClosesWithin) return;
  checkToActivateBoundary.Kill();
  CallWarden(x - kWardenDistance, BoundarySpiders::Side::kLeft);
  CallWarden(x + kWardenDistance, BoundarySpiders::Side::kRight);
  globals.LEFTBOUNDARY = x - kWallDistance;
  globals.RIGHTBOUNDARY = x + kWallDistance;
}

void Portal::Destroy() {
  globals.allDamage = kDeathDamage;
  _currentState = DEAD;
  isDestroyed = isInvulnerable = true;
  // This also stops the blades from hurting, since CheckPlayerCollisions tests the flag.
  scheduleUpdate = false;
  tweenId.Kill();
  schedulerId.Kill();
  LeaveListAtEndOfFrame();
  for (Object* hidden : {&healthBar->object, lasersContainer, &blades->object}) hidden->SetActive(false);
  if (beacon) beacon->Destroy();

  enemySprite->Play("talk");
  enemySprite->Queue("death");
  ShowLook("lookDead");
  Run(PlayExplosions({.count = 16, .interval = 0.25f, .offset = PortalMid - Position(), .scale = 2, .spread = 3}));
}

}  // namespace ww
