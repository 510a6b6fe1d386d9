// How a mission ends: the fly-out after a win, the iris after a crash, and the end of the first flight.

#include "core/audio_manager.h"
#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "core/events.h"
#include "core/globals.h"
#include "core/mission/ending_effects.h"
#include "core/mission/game_manager.h"
#include "core/mission/game_shared_data.h"
#include "core/mission/mission_manager.h"
#include "core/mission/physics_manager.h"
#include "core/observer.h"
#include "core/pickups/coin.h"
#include "enemies/enemy.h"
#include "enemies/enemy_factory.h"
#include "mission_ui/ending/game_over_menu_manager.h"
#include "mission_ui/hud/player_hud.h"
#include "player/input/input_controller.h"
#include "player/player_controller.h"
#include "player/player_death_controls.h"
#include "player/sidekicks/sidekick.h"
#include "stage/background_controller.h"

namespace ww {
namespace {

constexpr float kVictorAbsorb = 15000;
constexpr float kFlyOutAbsorb = 100000;
constexpr float kFlyOutHeight = 3;
// A full ring, 1, falls to the limit of 0.01 in 0.99 / 1.2 = 0.825 seconds.
constexpr float kCountdownPerSecond = 1.2f;

void PlayAlone(std::string_view sound, float volume) {
  // Comes first, since stopping the effects afterwards could cut off the new sound too.
  Audio().StopAllSoundEffects();
  PlaySound(AudioType::Menu, sound, volume);
}

}  // namespace

void GameManager::GameOver() {
  // A shot still in flight may kill the boss after the plane has gone down.
  if (globals.isMissionFailed) return;
  Log("{} mode reward", ByDifficulty("Easy", "Medium", "Hard"));
  if (IsArenaGame() && !globals.isBossMode) WinArenaGame();
  if (!IsTrainingGame()) return;

  const int reward = missionManager->rewardInCoins;
  // With a reward of 75, easy pays 37, since the division drops the half, medium 75 and hard 150.
  coinsThisRun += ByDifficulty(reward / 2, reward, reward * 2);
  player->stats.absorb = kVictorAbsorb;
  After(tweenId, 1, [this] { MissionCompleteCall(); });
}

void GameManager::WinArenaGame() {
  // enableEndGame covers the wait before the fly-out and flyOutStarted the time after it, so a
  // second win can't start the sequence again.
  if (enableEndGame || flyOutStarted) return;
  if (globals.UPPERBOUNDARY < 1500_pt) globals.zoomValueWhileGame = 300_pt;
  player->stats.absorb = kVictorAbsorb;
  if (missionManager->missionType == MissionType::Boss && missionManager->missionBossNumber == Save().currentEvent) {
    missionManager->MissionComplete();
  }
  enableEndGame = true;
  // Also stops new fillers and the pause menu, both of which test this flag.
  globals.isMissionComplete = true;
  globals.bossShouldStayOnScreen = false;
  if (player->lowHealthSprite) player->lowHealthSprite->SetActive(false);
  Sequence(tweenId).Wait(5.5f).Call([this] { SpawnEndingDialogues(); }).Wait(0.1f).Call([this] {
    MissionCompleteCall();
  });
}

void GameManager::SpawnEndingDialogues() { Observer::DispatchCustomEvent(events::kSpawnEndingDialogues); }

// Hiding the controls and drawing in the coins happen on each call, the rest once. The victory
// sound comes at 1.5 seconds, the wipe at 3.5 and the end screen at 4. FlyOut runs beside this and
// hides the plane at about 3.8, just before the end screen.
void GameManager::MissionCompleteCall() {
  InputController::instance->HideMobileControlsHud();
  globals.resetControls = true;
  ForEachLive(Pools().coinsInUse, [](Coin& coin) {
    coin.follow = true;
    coin.speed = 10;
  });
  // WinArenaGame sets both flags. GameOver's training path sets neither, so there
  // isMissionComplete has to be true already, or the fly-out doesn't begin.
  if (flyOutStarted || !(enableEndGame || globals.isMissionComplete)) return;

  Log("Mission Completed");
  flyOutStarted = true;
  enableEndGame = false;
  PrepareFlyOut();
  ManageStars();
  Sequence(tweenId)
      .Wait(1.5f)
      .Call([] {
        Audio().PauseMusic();
        PlayAlone("victory", 1);
      })
      .Wait(2)
      .Call([this] { endingEffects->levelCompleteEnergyTransition->SetActive(true); })
      .Wait(0.5f)
      .Call([this] {
        backgroundControllerRevamped->DisableBackground();
        EndGame();
      });
  FlyOut();
}

// Health below 30 per cent is lifted to 40: with a maximum of 100, 20 becomes 40, while 35 stays.
void GameManager::PrepareFlyOut() {
  Attributes& stats = player->stats;
  stats.absorb = kFlyOutAbsorb;
  // Enough to put out the smoke and the warning.
  if (stats.health < 0.3f * stats.maxHealth) stats.health = 0.4f * stats.maxHealth;

  globals.zoomValueWhileGame = 0.2f;
  player->SetSideKickShoot(false);
  ForEachLive(Pools().sidekicksList, [](Sidekick& sidekick) { sidekick.speed = 30; });
  ForEachLive(Pools().enemyList, [](Enemy& enemy) { enemy.SetAllowPing(false, PINGTYPE::ENEMY_ALERT); });
  if (eFactory) eFactory->_isEnabled = false;
  // Lasts one second, so it is over before RushAway sets the same boundary at about two.
  ValueTo(globals.RIGHTBOUNDARY, globals.RIGHTBOUNDARY + 2000_pt, 1).Play(tweenId);
}

// Takes 1 second to reach the set height, waits 0.9, swells the dash effect for 0.1 and rushes off
// at 2. ShowSpeedLines calls back 1.8 seconds later, so the plane is hidden before its 2.5-second
// move is over.
void GameManager::FlyOut() {
  player->TurnOnBoost(true, true);
  Sequence(tweenId)
      .Then(MoveTo(player, {player->Position().x, kFlyOutHeight}, 1).Ease(kInOutSine))
      .Call([this] { player->TurnOnBoost(false, true); })
      .Wait(0.9f)
      .Call([this] { player->dashSmall->SetActive(true); })
      .Then(ScaleTo(player->dashSmall, {15, 10}, 0.1f))
      .Call([this] { RushAway(); })
      .Then(MoveBy(player, {15000_pt, 0}, 2.5f));
  Run(ShakeDuringFlyOut());
}

void GameManager::RushAway() {
  globals.RIGHTBOUNDARY = 500000_pt;
  endingEffects->ShowSpeedLines([this] { player->SetActive(false); });
  physicsManager->PlayerCollisionCollectorUpdate();
}

// The shake grows by 0.075_pt a frame, so the limit of 50_pt takes some 667 frames. The loop ends
// when the callback in RushAway hides the plane; without that it would go on shaking.
Routine GameManager::ShakeDuringFlyOut() {
  for (float intensity = 0; player->IsActive();) {
    intensity = std::min(intensity + 0.075_pt, 50_pt);
    ShakeCamera(intensity, 1);
    co_await NextFrame{};
  }
}

void GameManager::ManageStars() {
  const int stars = ByDifficulty(1, 2, 3);
  const int mission = Save().currentMission;
  // Stars only ever rise here: with 2 stored, an easy win worth 1 changes nothing and announces no
  // unlock.
  if (Saved().GetInt(keys::MissionStars(mission)) >= stars) return;
  Saved().SetInt(keys::MissionStars(mission), stars);
  Saved().SetInt(keys::kShowMissionStarUnlock, 1);
  Saved().SetInt(keys::kShowMissionStarUnlockNumber, mission);
}

void GameManager::EndGame() {
  gameOverMenu->SetActive(true);
  gameOverMenu->Init();
  gameOverMenu->isBossDefeated = true;
  gameOverMenu->totalKillsCount = killsThisRun;
  gameOverMenu->GameOverSequence();
  xpThisRun = Save().playerXP - Globals::sessionStartXP;
}

void GameManager::PlayPlayerLoseSequence() {
  // Later calls stop here, so the ring isn't refilled in mid-count.
  if (std::exchange(failSequencePlayed, true)) return;
  globals.zoomInForSec = 10;
  endingEffects->CloseIris();
  // Update now calls EndTimerUpdate each frame, as long as scheduleUpdate is also set.
  runTimerUpdate = true;
}

void GameManager::EndTimerUpdate() {
  float& left = endingEffects->endTimer->fillAmount;
  left -= kCountdownPerSecond * DeltaTime();
  if (left >= 0.01f) return;

  InputController::instance->HideMobileControlsHud();
  // Ends the per-frame calls, so the steps around this happen once.
  scheduleUpdate = runTimerUpdate = false;
  xpThisRun = Save().playerXP - Globals::sessionStartXP;
  endingEffects->levelfailExplosionTransition->SetActive(true);
  After(tweenId, 0.12f, [this] { OpenLoseScreen(); });
  After(tweenId, 0.5f, [this] { backgroundControllerRevamped->DisableBackground(); });
}

void GameManager::OpenLoseScreen() {
  endingEffects->levelfailIris->SetActive(false);
  // Before the end screen, which starts music of its own.
  Audio().PauseMusic();
  gameOverMenu->totalKillsCount = killsThisRun;
  gameOverMenu->GameOverSequence();
  PlayAlone("gameOverExplosionTransition", 0.5f);
}

void GameManager::FtueEnd() {
  InputController::instance->SetEnabled(false);
  scheduleUpdate = false;
  deathControls->Init();
  playerHud->HideHud();
}

void GameManager::Death() {
  InputController::instance->HideMobileControlsHud();
  InputController::instance->SetDash(false);
  // The first flight leaves here, so it neither saves nor clears the enemies.
  if (IsFirstFlight()) return FtueEnd();

  timeManager->ResetTimescale();
  if (eFactory) eFactory->SetEnabled(false);
  After(tweenId, 2, [this] {
    // The list is emptied before the walk, so an enemy that changes it while being removed can't
    // disturb the loop.
    ForEachLive(std::exchange(Pools().enemyList, {}), [](Enemy& enemy) { enemy.RemoveComponent(); });
    timeManager->ResetTimescale();
  });
  Save().ReadGuns();
  Save().SaveData();
}

void GameManager::OnRestart() {
  SetTimeScale(1);
  LoadScene(kSplashScene);
}

}  // namespace ww
