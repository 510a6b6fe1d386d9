// The director from the creation of the scene to the first frame of play.

#include "core/mission/game_manager.h"

#include "bosses/boss_factory.h"
#include "core/audio_manager.h"
#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "core/events.h"
#include "core/globals.h"
#include "core/mission/mission_manager.h"
#include "core/mission/volcano_mission.h"
#include "core/observer.h"
#include "enemies/enemy_factory.h"
#include "mission_ui/dialogue/dialogue_popup.h"
#include "mission_ui/hud/player_hud.h"
#include "mission_ui/hud/timer_hud.h"
#include "mission_ui/menus/utility_menu.h"
#include "mission_ui/mission_rules.h"
#include "mission_ui/tutorial/controls_tutorial_manager.h"
#include "player/input/input_controller.h"
#include "player/input/player_input_actions.h"
#include "player/player_controller.h"
#include "player/sidekicks/sidekick.h"
#include "stage/background_controller.h"
#include "stage/water.h"

namespace ww {
namespace {

constexpr int kExecutionOrder = -5;
constexpr int kFirstFlightLevel = 30;
constexpr int kCycledBackgrounds = 8;
constexpr int kPowerUpsPerMission = 3;

}  // namespace

GameManager::GameManager() {
  executionOrder = kExecutionOrder;
  // Set during construction, so Director() works before OnCreate and Start have run.
  instance = this;
}

void GameManager::OnCreate() {
  globals.isMissionComplete = false;
  globals.gameplayStarted = false;
  globals.maxCameraZoom = 1500_pt;
}

// Saving is skipped in the first flight, for which Init overwrites the saved player level with 30;
// saving here would store that level. The check on GameData::instance covers a teardown in which
// the save data has gone first.
void GameManager::OnDestroy() {
  KillAllTweens();
  // Coins and experience are earned in memory, and the player may be quitting in mid-flight.
  if (GameData::instance && !IsFirstFlight()) {
    if (IsSurvivalGame()) RaiseRecord(keys::kTotalSurvivalKills, killsThisRun);
    Save().ReadGuns();
    Save().SaveData();
  }
}

// The order matters: ResetRun settles the game type before the mission is initialised, and
// InitObjects initialises the mission that ForeseeArt then asks for its enemies and power-ups.
// Input is enabled last.
void GameManager::Init() {
  ResetRun();
  waters = {backgroundControllerRevamped->water, backgroundControllerRevamped->waterBG};
  InitObjects();
  ForeseeArt();
  if (IsFirstFlight()) {
    Save().playerLevel = kFirstFlightLevel;
  } else {
    LeaveTutorial();
  }

  globals.resetControls = true;
  globals.focusOnPlayer = true;
  utilityMenu->Init();
  PlayMusicIfAllowed(Track::gamePlayMusic, kMusicVolume);

  inputActions.OnPress(action::kPause, [this] { OnPauseGame(); });
  inputActions.OnPress(action::kTutorialSkip, [this] { OnSkipCall(); });
  inputActions.Enable();
}

// Nothing of the last mission may reach this one.
void GameManager::ResetRun() {
  globals.numberOfEnemies = 0;
  globals.allDamage = 0;
  globals.allowShoot = false;
  globals.shootingEnergyTutorialExecuted = false;
  Saved().SetInt(keys::kDashTutorial2, 0);
  globals.bossPosition = {};
  globals.bossShouldStayOnScreen = false;
  // The first flight is a medium training mission, whatever was chosen before.
  if (IsFirstFlight()) {
    globals.gameType = GameType::Training;
    globals.gameModeType = GamePlayMode::Medium;
    Save().currentEvent = 0;
  }
  if (IsSurvivalGame()) {
    globals.enemiesTillLastWave = 0;
    globals.survivalModeWaveCounter = 1;
    globals.enemiesKilledInCurrentSession = 0;
    Save().totalKillsSurvivalMode = Saved().GetInt(keys::kTotalKillsSurvivalMode);
    Save().totalWavesSurvivalMode = Saved().GetInt(keys::kTotalWavesSurvivalMode);
  }
}

// The counterpart of the first flight's set-up: puts the switches that a lesson may have left
// half-way into their state for normal play, with tap shooting, coins and orbs allowed.
void GameManager::LeaveTutorial() {
  globals.tutorialExecuted = true;
  globals.isTutorial = false;
  globals.tutorialEnemy1Killed = false;
  globals.tutorialEnemy2Killed = false;
  globals.lockPlayerMovementForTutorial = false;
  globals.lockTapAndHoldShoot = false;
  globals.ftuxSidekicksSpawned = false;
  globals.unlockTapShoot = true;
  globals.canDropCoins = true;
  globals.canDropOrbs = true;
}

// The mission comes first, because InitBackground reads its background and type and InitTimers its
// intervals.
void GameManager::InitObjects() {
  missionManager->Init();
  player->stats.consumption = IsFirstFlight() ? 0 : 1;
  if (IsFirstFlight()) {
    globals.isTutorial = true;
    globals.zoomValueWhileGame = 200_pt;
  }
  InitBackground();
  InitPlayer();
  ++globals.playCount;

  if (IsFirstFlight()) {
    InitFirstFlight();
  } else {
    globals.sidekickType = static_cast<SidekickType>(Saved().GetInt(keys::kCategory5));
    // Null when the player doesn't own the stored sidekick, which is why StartGame tests it.
    levelSidekick = SpawnSidekick(globals.sidekickType);
  }
  InitTimers();
}

void GameManager::InitBackground() {
  randomBackgroundType = missionManager->_backgroundType;
  // A mission's own background wins. Otherwise they take turns by playCount, which InitObjects
  // raises only afterwards: a count of 0 gives background 1, 7 gives 8, and 8 starts again at 1.
  backgroundControllerRevamped->Init(randomBackgroundType > 0 ? randomBackgroundType
                                                              : globals.playCount % kCycledBackgrounds + 1);
  globals.g_bgType = static_cast<int>(backgroundControllerRevamped->bgType);

  if (missionManager->missionType == MissionType::Volcano && IsTrainingGame()) {
    volcanoMission = &VolcanoMission::Create();
    volcanoMission->AddVolcanoToBg(*backgroundControllerRevamped);
    After(tweenId, 0.5f, [this] { StartVolcanoCountdown(); });
  }

  // While this flag is set, StartGame stops short of StartGameplay, which must then be called
  // separately, and the pause menu stays shut.
  globals.isBossMode = globals.spawnBoss = IsArenaGame();
  if (IsArenaGame()) globals.allowDialogueFromBoss = false;
}

// Runs from the timer set in InitBackground and, if need be, again from StartGame. When the
// difficulty is chosen within half a second, the timer finds startFrame set and starts the
// countdown. When it isn't, the timer only raises volcanoIsWaiting, and StartGame's call does the
// rest. Either way the mission starts once.
void GameManager::StartVolcanoCountdown() {
  // The time to hold out depends on the difficulty, and must not run down while that is being chosen.
  volcanoIsWaiting = !startFrame;
  if (volcanoIsWaiting) return;
  missionManager->ScaleTimeRequired(0.5f);
  volcanoMission->StartMission();
  timerHUD->CreateWithTime(missionManager->totalPointsRequired);
  timerHUD->StartTimer();
}

void GameManager::InitPlayer() {
  if (IsFirstFlight()) Saved().SetInt(keys::kIsAssistMode, 1);
  // With nothing stored, assist mode counts as on.
  globals.isAssistMode = Saved().GetInt(keys::kIsAssistMode, 1) == 1;
  if (!IsFirstFlight() && globals.isAssistMode && !IsSurvivalGame()) {
    Observer::DispatchCustomEvent(events::kDeActivateMobileTouchControls);
  }
}

void GameManager::InitFirstFlight() {
  DialoguePopup::CreateAsPreBattle();
  Observer::DispatchCustomEvent(events::kSpawnStartingDialogues);
  globals.isGameInTutorialState = true;
  controlsTutorialManager->Init();
  // The first of two steps: EnableControls moves the lesson on to Movement_Start once play begins.
  After(tweenId, 0.1f, [this] { controlsTutorialManager->ChangeState(TutorialState::Movement); });
}

void GameManager::InitTimers() {
  const auto fillerInterval = static_cast<float>(missionManager->GetFillerEnemy());
  // An interval of 0 means none. SpawnFillerEnemies sets its own next timer with a random extra,
  // so this one fires once; the power-up timer below loops at a fixed interval.
  if (configuration.ENEMIES && fillerInterval != 0 && !IsFirstFlight()) {
    After(tweenId, fillerInterval, [this, fillerInterval] { SpawnFillerEnemies(fillerInterval); });
  }
  if (const int powerUpInterval = missionManager->GetSpawnPowerUp(); powerUpInterval != 0) {
    After(tweenId, static_cast<float>(powerUpInterval), [this] { GeneratePowerUp(); }).Loop(kPowerUpsPerMission);
  }
}

void GameManager::StartGame() {
  // Must be set before StartVolcanoCountdown is called below, which would otherwise go back to
  // waiting. The pause and skip keys depend on it too, through IsUnderWay.
  startFrame = FrameCount();
  globals.zoomValueWhileGame = 400_pt;
  globals.resetControls = false;
  timeManager->ResetTimescale();
  if (levelSidekick) levelSidekick->StartSidekick();
  InitSchedulersAndWaves();
  if (volcanoIsWaiting) StartVolcanoCountdown();
  if (!globals.isBossMode) StartGameplay();
}

void GameManager::InitSchedulersAndWaves() {
  // From here on Update does its work; before this it returns at once.
  scheduleUpdate = true;
  if (missionManager->missionType == MissionType::Boss) BossFactory::Create();
  if (Globals::ENEMIES) {
    // With enemies switched off eFactory stays null, so its later users test it first.
    eFactory = &EnemyFactory::Create();
    eFactory->object.SetParent(object);
    missionManager->PickMission(*eFactory, missionManager->missionType);
  }
}

void GameManager::StartGameplay() {
  globals.gameplayStarted = true;
  playerHud->Init();
  EnableControls();
  Observer::DispatchCustomEvent(events::kInitBossHud);
}

void GameManager::EnableControls() {
  InputController::instance->ShowMobileControlsHud();
  Observer::DispatchCustomEvents({events::kEnableMovement, events::kEnableRotation});
  if (IsFirstFlight() && globals.isTutorial) controlsTutorialManager->ChangeState(TutorialState::Movement_Start);
}

}  // namespace ww
