// What a kill pays, and collecting it.

#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "core/events.h"
#include "core/globals.h"
#include "core/mission/game_shared_data.h"
#include "core/mission/mission_manager.h"
#include "core/mission/physics_manager.h"
#include "core/observer.h"
#include "core/pickups/coin.h"
#include "core/pickups/heart.h"
#include "enemies/enemy.h"
#include "mission_ui/hud/combo_manager.h"
#include "mission_ui/hud/player_hud.h"
#include "mission_ui/tutorial/controls_tutorial_manager.h"
#include "player/player_controller.h"

namespace ww {
namespace {

constexpr int kMissionsBeforeOrbs = 3;
constexpr int kBerserkLessonMission = 4;
constexpr int kAimLessonKills = 10;
constexpr float kHeartChance = 0.05f;
// Squared, so pickups are collected within about 2.2 units of the plane.
constexpr float kReachSquared = 4.8247194f;

bool IsWithinReach(const Pickup& pickup) {
  // The collected test stops a pickup that is still in its list from paying again in a later
  // cycle.
  return !pickup.IsCollected() && DistanceSquared(pickup.Position(), Plane().Position()) < kReachSquared;
}

}  // namespace

void PhysicsManager::DestroyEnemy(Enemy& enemy) {
  GameManager& director = Director();
  globals.alreadyAttacking = false;
  globals.enemyPosInArray = -1;
  // The cast drops the fraction: 7.9 experience pays 7.
  director.AddXp(static_cast<int>(enemy.stats.xp));
  if (!globals.isTutorial) DropRewards(enemy);
  enemy.GenerateExplosion();
  if (enemy._allowKillPoint) CountKill();

  if (enemy.isBoss && IsArenaGame()) {
    Log("Physics Manager Over");
    director.GameOver();
  }
  // Comes after the rewards and the explosion, which still read the enemy's stats and position.
  enemy.Destroy();

  // The count rises only in `CountKill`, so a kill without `_allowKillPoint` does not bring this
  // step closer.
  if (globals.isTutorial && director.killsThisRun >= kAimLessonKills) {
    director.controlsTutorialManager->ChangeState(TutorialState::Aim_Assist_Settings);
    globals.allowShoot = false;
  }
}

void PhysicsManager::DropRewards(const Enemy& enemy) {
  const int coins = enemy.stats.coinAwarded;
  for (int coin = 0; globals.canDropCoins && coin < coins; ++coin) SpawnCoinsOnDestroy(false, enemy);
  // Leaves before the heart roll too, so hearts also depend on `canDropOrbs`.
  if (!globals.canDropOrbs) return;

  if (globals.isFTUETutorial) {
    // Here each awarded coin brings an orb as well; elsewhere a kill gives one orb at most. An
    // award of 3 drops 3 orbs in this tutorial and 1 outside it.
    for (int orb = 0; orb < coins; ++orb) {
      Director().controlsTutorialManager->ChangeState(TutorialState::Enter_Berserk_Mode);
      SpawnCoinsOnDestroy(true, enemy);
    }
    return;
  }
  if (coins > 0 && Save().missionsCompleted >= kMissionsBeforeOrbs) SpawnCoinsOnDestroy(true, enemy);
  if (IsSurvivalGame() && RandomValue() < kHeartChance) SpawnHeartOnDestroy(enemy);
}

void PhysicsManager::CountKill() {
  if (IsTrainingGame() && Mission().missionType == MissionType::Kill) Mission().AddPoint();
  ++Save().totalKills;
  const int kills = ++Director().killsThisRun;
  // With 12 kills at the end of the last wave and 8 enemies in this one, the 20th kill ends the
  // wave. Equality makes only that kill match, and the base moves to 20 before the delayed event
  // goes out.
  if (IsSurvivalGame() && kills == globals.enemiesTillLastWave + globals.totalEnemiesInCurrentWave) {
    globals.enemiesTillLastWave = kills;
    After(*this, 1, [] { Observer::DispatchCustomEvent(events::kNewWave); });
  }
}

void PhysicsManager::SpawnCoinsOnDestroy(bool isOrb, const Enemy& enemy) {
  Coin* coin = Pools().TakeCoin();
  // With no coin to be had, this drop is lost and the kill goes on as usual.
  if (!coin) return;
  if (isOrb) {
    coin->CreateAsOrb(enemy.Position());
  } else {
    coin->CreateWithLocation(enemy.Position());
  }
}

void PhysicsManager::SpawnHeartOnDestroy(const Enemy& enemy) {
  // Hearts are created for each drop, and this list is where `CollectHearts` looks for them.
  heartsInScene.emplace_back(&Heart::Create())->CreateWithLocation(enemy.Position());
}

void PhysicsManager::PlayerCollisionCollectorUpdate() {
  CollectCoins();
  if (IsSurvivalGame()) CollectHearts();
}

void PhysicsManager::CollectCoins() {
  PlayerHud& hud = *Director().playerHud;
  ForEachLive(Pools().coinsInUse, [&](Coin& coin) {
    if (!IsWithinReach(coin)) return;
    // Marked before anything is paid; this method leaves the coin in the list.
    coin.Collected();
    if (coin.IsOrb()) {
      // An orb feeds the combo and adds nothing to the coin counts.
      hud.comboManagerObj->AddKill();
      if (Save().currentMission == kBerserkLessonMission)
        After(*this, 1, [] { Saved().SetInt(keys::kRageTutorialExecuted, 1); });
    } else {
      ++Save().coins;
      ++Save().logTotalCoins;
      ++globals._coinsThisRun;
      // Called after the counters have changed, so the display can show the new amount.
      hud.UpdateCoins();
    }
  });
}

void PhysicsManager::CollectHearts() {
  ForEachLive(heartsInScene, [this](Heart& heart) {
    if (!IsWithinReach(heart)) return;
    heart.Collected();
    Save().AddHearts(1);
    // `ForEachLive` allows removal during a visit: with A, B, C in the list, taking out B moves C
    // to its place, and C is visited next.
    RemoveFrom(heartsInScene, heart);
    // Sent after the heart is added, so listeners find the new number in the save.
    Observer::DispatchCustomEvent(events::kAddPlayerHeart);
  });
}

}  // namespace ww
