#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/enums.h"
#include "core/mission/templates.h"
#include "core/time_manager.h"
#include "engine/engine.h"

namespace ww {

class BackgroundController;
class CameraMovement;
class ControlsTutorialManager;
class EndingEffects;
class Enemy;
class EnemyFactory;
class GameOverMenuManager;
class MinionSideKick;
class MissionManager;
class PauseMenu;
class PhysicsManager;
class PlayerController;
class PlayerDeathControls;
class PlayerHud;
class Sidekick;
class TimerHUD;
class UtilityMenu;
class VolcanoMission;
class Water;

/// The mission director, reached as `Director()`: it runs the gameplay scene from the difficulty screen to the end
/// screen. Its references are wired before any creation call. The plane, the HUD and the on-screen controls start
/// before it does, and everything else after.
class GameManager : public Component {
 public:
  /// Null outside the gameplay scene.
  static inline Handle<GameManager> instance;

  GameManager();

  // The start of play.
  /// The difficulty is chosen: enemies and objectives come, and play begins unless a boss is to speak first.
  void StartGame();
  /// Shows the HUD and the controls.
  void StartGameplay();
  void EnableControls();

  // Making things. An unknown name is a miss and gives null.
  /// Initialises the enemy unless told not to; a position overrides where it placed itself.
  Enemy* SpawnEnemy(std::string_view enemyType, std::optional<Vec2> position = {}, bool dontInitialize = false);
  /// The same as its own class; null if it is of another.
  template <class T>
  T* Spawn(std::string_view enemyType, std::optional<Vec2> position = {}) {
    return dynamic_cast<T*>(SpawnEnemy(enemyType, position));
  }
  template <class T>
  T* SpawnUninitialized(std::string_view enemyType) {
    return dynamic_cast<T*>(SpawnEnemy(enemyType, {}, true));
  }
  Object* InstantiateTemplate(std::string_view name);
  /// The template's component of that class.
  template <class T>
  T* Instantiate(std::string_view name) {
    Object* made = InstantiateTemplate(name);
    return made ? made->GetInChildren<T>() : nullptr;
  }
  /// Not yet started. Null unless the player owns it; in the first flight all are lent.
  Sidekick* SpawnSidekick(SidekickType type);
  void SpawnFillerEnemies(float time);
  void GeneratePowerUp();
  void SpawnEnemyOnButton(std::string_view enemyType) { SpawnEnemy(enemyType); }
  /// Stops the queue and spawns that enemy instead.
  void SpawnRequiredEnemy(std::string_view enemyName);

  // Services during play.
  /// Only when screen shake is switched on.
  void ShakeCamera(float intensity, int numberOfShakes);
  /// A ripple and a splash.
  void HitWater(Vec3 position, float forceFactor);
  void SpawnSplash(Vec3 position, float scaleFactor);
  /// Gains at most one level.
  void AddXp(int xp);
  void PlayerLevelUp();
  void HideBackground();
  void EnableBackground();
  void ToggleDarkEffect(bool on);
  void SetSpecialAbilityButton(bool shown);
  void SetShootButton(bool shown);
  void SetSpecialGlow(bool shown);
  void OnPauseGame();
  /// Skips the lessons of the first flight, or after them the rest of it.
  void SkipButtonCall();

  // The end of a mission.
  /// The mission is won: pays the reward and flies the plane out.
  void GameOver();
  void MissionCompleteCall();
  void ManageStars();
  void EndGame();
  void SpawnEndingDialogues();
  /// The wreck has come down.
  void PlayPlayerLoseSequence();
  /// The first flight's last dialogue is over.
  void FtueEnd();
  /// Breaks the flight off: the first one by the scripted shoot-down.
  void Death();
  void OnRestart();

  // The scene.
  Handle<PlayerController> player;
  Handle<PlayerDeathControls> deathControls;
  Handle<PlayerHud> playerHud;
  Handle<MissionManager> missionManager;
  Handle<PhysicsManager> physicsManager;
  Handle<TimeManager> timeManager;
  Handle<CameraMovement> cameraMovement;
  Handle<BackgroundController> backgroundControllerRevamped;
  Handle<VolcanoMission> volcanoMission;
  Handle<MinionSideKick> minionSidekick;
  Handle<ControlsTutorialManager> controlsTutorialManager;
  Handle<UtilityMenu> utilityMenu;
  Handle<PauseMenu> pauseMenu;
  Handle<GameOverMenuManager> gameOverMenu;
  Handle<TimerHUD> timerHUD;
  Handle<EndingEffects> endingEffects;
  Handle<Object> dialoguesPanelTransform;  ///< A canvas.
  Handle<Object> playerPingParent;
  Handle<Object> bossHudParent;
  Handle<Sprite> backgroundFadeLayer;  ///< Black, over the scenery and under the actors; clear at first.
  std::vector<EnemyData> enemyData;
  std::vector<TemplateData> templates;

  // This run.
  Handle<EnemyFactory> eFactory;  ///< From the start of play.
  Handle<Sidekick> levelSidekick;
  int coinsThisRun = 0;
  int xpThisRun = 0;
  int killsThisRun = 0;
  bool isZoomToBoss = false;

 private:
  void OnCreate() override;
  void Start() override { Init(); }
  void Update() override;
  void OnDestroy() override;

  void Init();
  void InitObjects();
  /// Has the scene's first picture unpack the art of the enemies, boss and power-ups that this mission will bring,
  /// and of the shots, pickups and effects in its pools.
  void ForeseeArt();
  void InitBackground();
  void InitPlayer();
  void InitFirstFlight();
  void InitTimers();
  void ResetRun();
  void LeaveTutorial();
  void InitSchedulersAndWaves();
  void StartVolcanoCountdown();
  void OnSkipCall();
  bool IsUnderWay() const;

  void WinArenaGame();
  void PrepareFlyOut();
  void FlyOut();
  void RushAway();
  Routine ShakeDuringFlyOut();
  void EndTimerUpdate();
  void OpenLoseScreen();

  ActionSet inputActions{"UI"};
  TweenId tweenId;
  std::vector<Handle<Water>> waters;
  int randomBackgroundType = 0;
  bool scheduleUpdate = false;
  std::optional<int> startFrame;  ///< When the difficulty screen was left.
  bool volcanoIsWaiting = false;  ///< Its countdown came due before the difficulty was chosen.
  bool enableEndGame = false;
  bool flyOutStarted = false;
  bool failSequencePlayed = false;
  bool runTimerUpdate = false;
};

inline GameManager& Director() { return *GameManager::instance; }
/// The player's plane.
inline PlayerController& Plane() { return *Director().player; }

}  // namespace ww
