#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/enums.h"
#include "engine/engine.h"

namespace ww {

class Sidekick;

/// The game-wide switches, reached as `globals`. They outlast scenes, and nothing saves them. Lengths are world units.
struct Globals {
  // The play area.
  static constexpr float LOWERBOUNDARY = -3.27f;  ///< The water line, or the ground.
  static constexpr float kDefaultCeiling = 11.687f;
  float UPPERBOUNDARY = kDefaultCeiling;
  float LEFTBOUNDARY = -50;
  float RIGHTBOUNDARY = 50;
  bool GROUND_ENABLED = false;
  int g_bgType = 1;  ///< The mission's `BackgroundType`.

  // What has happened to the scenery, for the rest of the run.
  std::array<bool, 15> rainHasCome{};  ///< By `BackgroundType`.
  bool starHasClearedTheClouds = false;

  // Points of interest.
  Vec3 bossPosition;  ///< What the camera frames besides the plane.
  Vec2 nearestAliveEnemy;
  Vec2 averageBulletDistance;
  Vec2 blastAtPosition;

  // Flight.
  static constexpr float GRAVITY = 0.005f;
  float SPEEDLIMIT = 10;
  float DASH_DISTANCE = 150;  ///< In points.
  float DRAG = 0.955f;
  float TURN_SPEED = 180;
  float TURN_SPEED_WHILE_BOOST = 250;
  float THRUST = 0.45f;
  bool thrust = false;

  // The kind of game, and its enemies.
  static constexpr int difficulty = 1;
  static constexpr float enemyTurnSpeedMultiplier = 1;
  static constexpr float enemySpeedMultiplier = 1;
  static constexpr int survivalModeEnemyLevel = 0;
  static constexpr bool ENEMIES = true;
  GameType gameType = GameType::Training;
  GamePlayMode gameModeType = GamePlayMode::Medium;
  float allDamage = 0;      ///< Set it to hit every enemy at once; the hit resolver clears it.
  int numberOfEnemies = 0;  ///< Fillers and structures, which take no room from the enemy queue.
  int enemyPosInArray = -1;
  bool alreadyAttacking = false;
  bool canProceedInEnemyFactory = true;

  // Requests to the camera.
  float zoomValueWhileGame = 400_pt;
  float zoomValueOnBoss = 300_pt;
  float zoomToBossForSec = 0;  ///< Set it to zoom to `bossPosition` for that long; the camera clears it.
  float zoomToBossTimeScale = 0.1f;
  float zoomInForSec = 0;  ///< The same for the plane.
  bool zoomOutCamera = false;
  float maxCameraZoom = 15;
  bool bossShouldStayOnScreen = false;
  float bossShouldStayOnScreenAdditionalBoundary = 0;
  bool focusOnPlayer = true;
  bool updateCameraZValueForSidekicks = false;

  // Boss fights.
  bool isBossMode = false;  ///< From the start of an arena game until its boss dies.
  bool slowDownForBoss = true;
  bool allowDialogueFromBoss = false;
  bool spawnBoss = false;

  // The running mission.
  static constexpr bool AllowAchievements = true;
  static constexpr bool allowPlayerHit = true;
  static constexpr int sessionStartXP = 0;
  bool gameplayStarted = false;  ///< The difficulty screen and the opening dialogue are over.
  bool isMissionComplete = false;
  bool isMissionFailed = false;
  bool resetControls = false;  ///< Guns, sidekicks and steering ignore input.
  bool allowShoot = false;     ///< Fire is held, so energy and health do not come back.
  bool disableShooting = false;
  bool allowSidekickShoot = true;
  bool canRegenerateHealth = true;
  bool canBerserk = true;
  bool canDropCoins = true;
  bool canDropOrbs = true;
  bool canGenerateLightening = true;
  bool crateOnBoard = false;
  int numberOfSideKicks = 0;
  int didLevelUp = 0;
  int _coinsThisRun = 0;
  int playCount = 0;  ///< Missions started since launch.

  // Survival.
  static constexpr float timerForSurvival = 0;
  int survivalModeWaveCounter = 1;
  int totalEnemiesInCurrentWave = 0;
  int enemiesTillLastWave = 0;
  int enemiesKilledInCurrentSession = 0;
  // The last run, for the survival menu.
  bool didComeFromSurvivalScene = false;
  int wavesThisRun = 0;
  int killsThisRun = 0;

  // The first flight.
  bool isTutorial = false;
  bool isFTUETutorial = false;
  bool isGameInTutorialState = false;
  bool tutorialExecuted = false;
  bool introComplete = false;  ///< Until then the first flight cannot be lost.
  bool skipFTUX = false;
  bool endFtue = false;
  bool ftuxSidekicksSpawned = false;
  bool lockPlayerMovementForTutorial = false;
  bool lockTapAndHoldShoot = false;
  bool unlockTapShoot = false;
  bool specialAbilityTutorialExecuted = false;
  bool specialAbilityUsedInTutorial = false;
  bool shootingEnergyTutorialExecuted = false;
  bool tutorialOrbsDropState = false;
  bool canActivateSpecialOnControllerTutorial = false;
  bool tutorialEnemy1Killed = false;
  bool tutorialEnemy2Killed = false;
  bool popupDestroyedOnSkip = false;
  int enemyKilledCountInTutorial = 0;
  std::vector<Handle<Sidekick>> sideKickList;

  // Controls.
  static constexpr int controls = 6;
  bool mobileControls = false;
  bool isJoystickConnected = false;  ///< A pad is the active device.
  bool isAssistMode = true;
  bool fixDpadsPosition = false;
  bool screenShakeEnabled = false;
  int controllerSetting = 1;
  std::string g_ControllerName;

  // Sound.
  bool AllowMusic = true;    ///< Sound effects, despite the name.
  bool AllowBgMusic = true;  ///< Music.
  float g_SoundVolume = 1;

  // Menus.
  bool showNextMission = false;
  bool disableScroll = false;
  bool g_showDifficultyInUtilityMenu = true;
  bool backFromGame = false;
  bool backFromGamePlay = false;
  bool onMapMenu = true;
  bool onMapController = false;
  bool onHQController = false;
  bool onMap = false;
  bool onMainHQ = true;
  bool isOnIsland = false;
  bool IsSettingsMenuOpen = false;
  bool hqMenuEnabledController = false;
  bool hudMenuEnabledController = false;
  bool mapMenuEnabledController = false;
  bool isMouseOverUI = false;
  bool isTouchDragging = false;
  bool canBePressed = true;  ///< The map's flags take the pointer.
  bool shopTutorial = false;
  bool showShop = false;
  int videoIndex = -1;  ///< The clip that the video scene plays.
  MainScreenType startScreen = MainScreenType::Shop;
  SidekickType sidekickType = SidekickType::ZidEdaru;
  FrontGunType frontGun = FrontGunType::MachineGun;
  RearGunType rearGun = RearGunType::FlameThrower;
  PlaneType playerPlane = PlaneType::TheRedDevil;
  std::string GAME_FONT = "fonts/heading.otf";
  std::string GAME_BM_FONT = "fonts/gameFont.fnt";
  std::string HEADING_BM_FONT = "fonts/headingFont.fnt";

  // Cheats, offered by the title screen in debug mode.
  bool debugMode = false;
  bool DONTDIE = false;
  bool DIEQUICK = false;

  static constexpr float PointsToUnits(float points) { return points / kPointsPerUnit; }
  /// The clockwise angle in degrees from `from` to `to`, between 180 and 540.
  static float CalcAngle(Vec2 from, Vec2 to);
  /// In radians.
  static float GetAngle(Vec2 vector);
  /// One step of the shortest turn, within [0, 360). Equal angles come back as they are.
  static float MoveAngleTowards(float current, float target, float maxDistanceDelta);
  /// The remainder, with the sign of `a`.
  static float Modulus(float a, float b);
  /// The node's rotation within [-180, 180).
  static float getCurrentAngle(ObjectRef node);
  /// The anticlockwise angle from `from` to `to`, between -180 and 180.
  static float getAngleOfTwoVectors(Vec2 from, Vec2 to);
  /// `angle1 - angle2`, folded once towards [-180, 180).
  static float getAngleDifference(float angle1, float angle2);
  /// Turns the node towards the point by at most `speed` degrees a second.
  static void rotateNodeToPointLerp(float speed, ObjectRef node, Vec2 point);
  /// Jolts the node and puts it back `shakeScreen` seconds later, if screen shake is on.
  static void ShakeScreenFunc(ObjectRef node, float intensity, float shakeScreen);

  static Vec2 GetScreenSize() { return ScreenSize(); }
  /// What lies under the mouse, topmost first.
  static std::vector<PointerTarget*> PointerOverUIObjects();
  /// Mutes the music, or lets it be heard.
  static void SetPauseSounds(bool muted);
  // These do nothing: sound goes through `AudioManager`.
  static void PlaySound(std::string_view /*name*/) {}
  static void StopAllSounds() {}
};

/// Switches for developers, reached as `configuration`.
struct Configuration {
  bool ENEMIES = true;  ///< Filler enemies come.
  bool ALLOWPARTICLES = true;
  bool FIRSTTIME = true;  ///< The title has not yet played its entrance.
  std::string GAME_FONT = "fonts/heading.otf";
};

inline Globals globals;
inline Configuration configuration;

inline bool IsTrainingGame() { return globals.gameType == GameType::Training; }
inline bool IsArenaGame() { return globals.gameType == GameType::Arena; }
inline bool IsSurvivalGame() { return globals.gameType == GameType::Survival; }

/// The value for the difficulty being played.
template <class T>
T ByDifficulty(T easy, T medium, T hard) {
  if (globals.gameModeType == GamePlayMode::Easy) return easy;
  return globals.gameModeType == GamePlayMode::Hard ? hard : medium;
}

}  // namespace ww
