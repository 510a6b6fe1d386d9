/*
 * Turns the damage that the tripod takes into its phases. TakeHit lowers the health and hands over
 * to AdvancePhase, or in the first flight to TakeTutorialHit, which starts a timed script instead.
 * Two of the phases are absences: LeaveToSpiders takes it off the field and starts a timer, and
 * CheckReEntries brings it back through Land once the spiders are gone. The timers share tweenId,
 * schedulerId and reEntryTimer, which Destroy kills.
 */
#include "bosses/boss_spiders.h"
#include "bosses/zadava_rez/zadava_rez.h"
#include "core/events.h"
#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "core/mission/game_shared_data.h"
#include "core/observer.h"
#include "enemies/attacks/laser.h"
#include "enemies/health_bar.h"
#include "enemies/steering.h"
#include "player/player_controller.h"
#include "player/weapons/secondary_weapon.h"

namespace ww {
namespace {
using Side = BoundarySpiders::Side;
using SpiderType = LittleSpiders::SpiderType;

// The shares of its health below which the phases end.
constexpr float kFirstGunFalls = 0.8f;
constexpr float kSecondGunFalls = 0.6f;
constexpr float kSecondRetreat = 0.45f;
constexpr float kLastStand = 0.1f;

constexpr float kFlashSeconds = 0.2f;
/// The rig's track for the damage that it has taken.
constexpr PlayOptions kDamageTrack{.track = 1, .mix = 0};
// Must be later than the last spiders of a retreat, which come after 4 seconds. An earlier check
// would find the tripod alone and bring it straight back.
constexpr float kFirstReEntryCheck = 5;
constexpr float kReEntryPeriod = 3;
constexpr float kWallSpiderDistance = 2500_pt;

constexpr float kTutorialSingleDamageBelow = 15;
constexpr float kTutorialSpecialBelow = 2000;
constexpr float kTutorialArenaReach = 1800_pt;
}  // namespace

bool ZadavaRez::TakeHit(float damage) {
  // Its death hits every enemy, itself included.
  if (isDestroyed) return true;
  if (isInAir) return false;

  stats.health -= damage;
  if (isFtueBoss) {
    TakeTutorialHit(damage);
  } else {
    healthBar->SetDisplayHealth(HealthFraction());
    RevealHealthBar();
    AdvancePhase();
  }
  // At exactly zero it fights on; only a health below zero ends it.
  if (stats.health >= 0) return false;

  healthBar->SetActive(false);
  scheduleUpdate = globals.isBossMode = false;
  SetLaser(false);
  return true;
}

void ZadavaRez::FlashPart(Target& part) {
  enemySprite->SetSlotColor(part.slot, kRed);
  // Without this, the timer of an earlier hit would turn the part white again too soon.
  part.flash.Kill();
  After(part.flash, kFlashSeconds, [this, &part] { enemySprite->SetSlotColor(part.slot, kWhite); });
}

// One hit moves it on by one phase at most. With a full health of 1000 the phases end below 800,
// 600, 450 and 100, but a hit in Shoot1 that leaves 550 still leads to Shoot2, and the next one to
// Spider1.
void ZadavaRez::AdvancePhase() {
  const float health = HealthFraction();
  switch (currentState) {
    case TripodStates::Shoot1:
      FlashPart(gun1);
      if (health >= kFirstGunFalls || !allowShoot) return;
      LoseGun(TripodStates::Shoot2, "damage1");
      currentTarget = &gun2;
      return enemySprite->PlayThenLoop("lvl2", "shootLvl2");

    case TripodStates::Shoot2:
      FlashPart(gun2);
      if (health >= kSecondGunFalls) return;
      LoseGun(TripodStates::Spider1, "damage2");
      currentTarget = &head;
      LeaveToSpiders();
      Pools().ClearEnemyBullets();
      // The plane's position is read when the spiders arrive, not when the gun falls, so the two
      // wall spiders flank it where it is by then.
      After(tweenId, 4, [] {
        SendSpider(SpiderType::LASER);
        SendSpider(SpiderType::LASER);
        SendWallSpider(Side::kLeft, PlayerPosition().x - kWallSpiderDistance);
        SendWallSpider(Side::kRight, PlayerPosition().x + kWallSpiderDistance);
      });
      return;

    case TripodStates::Laser1:
      FlashPart(head);
      if (health >= kSecondRetreat) return;
      EnterPhase(TripodStates::Spider2);
      enemySprite->Play("damage3", kLoop, kDamageTrack);
      LeaveToSpiders();
      for (const float delay : {3.0f, 3.0f, 4.0f, 4.0f}) After(tweenId, delay, [] { SendSpider(SpiderType::GUN); });
      return;

    case TripodStates::Laser2:
      FlashPart(head);
      if (health >= kLastStand) return;
      currentState = TripodStates::Final;
      enemySprite->Play("damage4", kLoop, kDamageTrack);
      // Widens the arena by 1000pt to the left over two seconds, which also shifts the limit for
      // later landings on that side.
      ValueTo(globals.LEFTBOUNDARY, globals.LEFTBOUNDARY - 1000_pt, 2).Play(*this);
      return;

    case TripodStates::Final: return FlashPart(head);
    case TripodStates::Spider1:
    case TripodStates::Spider2: return;
  }
}

void ZadavaRez::EnterPhase(TripodStates phase) {
  AnnouncePhase();
  currentState = phase;
}

void ZadavaRez::LoseGun(TripodStates next, std::string_view damage) {
  EnterPhase(next);
  enemySprite->Play(damage, kLoop, kDamageTrack);
  Director().timeManager->SetResetWithDelay(0, 0.2f, 0.4f);
  globals.zoomToBossForSec = 1;
}

void ZadavaRez::LeaveToSpiders() {
  SetLaser(false);
  enemySprite->Play("lvl3");
  enemySprite->Queue("jump");
  // With this false KeepInFront does nothing, so it cannot jump back into the field by itself.
  // Land sets it again.
  checkDistance = false;
  isInAir = true;
  // Only the drawing leaves: the aim assist would go on shooting at empty sky.
  isDestructable = false;
  healthBar->SetActive(false);
  Every(reEntryTimer, kFirstReEntryCheck, kReEntryPeriod, [this] { CheckReEntries(); });
}

void ZadavaRez::CheckReEntries() {
  // The one enemy left is the tripod itself, which stays in the list while it is away.
  if (Pools().enemyList.size() != 1) return;
  reEntryTimer.Kill();
  const bool firstReturn = currentState == TripodStates::Spider1;
  // Must come before Land, which looks for Laser2 when it chooses the landing place.
  EnterPhase(firstReturn ? TripodStates::Laser1 : TripodStates::Laser2);
  Land();

  if (firstReturn) {
    for (LittleSpiders* guard : {SendSpider(SpiderType::LASER), SendSpider(SpiderType::LASER)}) {
      // The two guards of the first return have twice their usual health.
      if (guard) guard->stats.SetFullHealth(2 * guard->stats.maxHealth);
    }
  } else {
    SendWallSpider(Side::kConstant, globals.LEFTBOUNDARY + 450_pt);
    SendWallSpider(Side::kRight, globals.LEFTBOUNDARY + 4500_pt);
  }
}

void ZadavaRez::SendWallSpider(Side side, float x) {
  auto* spider = Director().SpawnUninitialized<BoundarySpiders>("BOUNDARYSPIDERS");
  if (!spider) return;
  spider->allowBoundaryChange = true;
  spider->CreateWithPosition(x, side);
}

void ZadavaRez::TakeTutorialHit(float damage) {
  // TakeHit has already taken the damage once, so a hit counts double until little is left: 100
  // less a hit of 10 gives 80, but 20 less 10 gives 10, and no more is taken.
  if (stats.health > kTutorialSingleDamageBelow) stats.health -= damage;
  // The flag is set only once the health is low enough, so the special is forced a single time.
  // The script below is started in the same way.
  if (stats.health < kTutorialSpecialBelow && !std::exchange(playerWingsActivatedForTutorial, true)) {
    player->secondaryWeapon->ForceActivateWingsSpecial();
  }
  if (currentState != TripodStates::Laser2) FlashPart(gun1);
  if (HealthFraction() < kFirstGunFalls && !std::exchange(tutorialScriptStarted, true)) {
    Run(PlayTutorialScript(), schedulerId);
  }
  if (stats.health < 0) After(*this, 1, [] { Observer::DispatchCustomEvent(events::kHideSpecialAbilityHud); });
}

// Counted from the hit that starts it, the gun goes after 2 seconds, the jump comes after 3, the
// dialogue after 3.75 and the wide laser after 6.95, about two seconds after the landing. It runs
// on schedulerId, so Destroy cuts it short.
Routine ZadavaRez::PlayTutorialScript() {
  co_await Seconds{2};
  currentState = TripodStates::Laser2;
  Explode(ExplosionTypeAir1, BonePosition("gunBB1"), 10);
  // In the air this would break off the jump animation.
  if (!isInAir) enemySprite->Play("lvl2");
  enemySprite->Play("damage2", kLoop, kDamageTrack);
  checkBelow = true;

  co_await Seconds{1};
  globals.zoomToBossForSec = 1;
  // Set before the jump, because Land keeps within these boundaries. The jump is called outright,
  // since KeepInFront no longer acts in Laser2.
  globals.LEFTBOUNDARY = PlayerPosition().x - kTutorialArenaReach;
  globals.RIGHTBOUNDARY = PlayerPosition().x + kTutorialArenaReach;
  SetTimeScale(1);
  Jump();

  co_await Seconds{0.75f};
  Observer::DispatchCustomEvent(events::kSpawnMidDialogues);

  co_await Seconds{3.2f};
  laser->SetLaserScale(55, 8);
  enemySprite->Queue("laserMode");
}

}  // namespace ww
