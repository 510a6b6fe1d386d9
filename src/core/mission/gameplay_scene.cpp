/*
 * Assembles the scene of a mission in a fixed order and stores its parts on the GameManager,
 * through which other code finds them. The managers and the template registries come first, then
 * the pools, then the player, because the stage and the interface are built around the player. The
 * separate SettleWonMission reaches the same manager to pay out a win that is being left early.
 */
#include "core/mission/gameplay_scene.h"

#include "bosses/sugar_puff/minion_side_kick.h"
#include "core/data/game_data.h"
#include "core/globals.h"
#include "core/mission/ending_effects.h"
#include "core/mission/game_manager.h"
#include "core/mission/game_shared_data.h"
#include "core/mission/mission_manager.h"
#include "core/mission/physics_manager.h"
#include "mission_ui/ending/game_over_menu_manager.h"
#include "mission_ui/ending/game_over_mobile.h"
#include "mission_ui/hud/boss_hud.h"
#include "mission_ui/hud/player_hud.h"
#include "mission_ui/hud/timer_hud.h"
#include "mission_ui/menus/pause_menu.h"
#include "mission_ui/menus/utility_menu.h"
#include "mission_ui/mission_interface.h"
#include "mission_ui/tutorial/controls_tutorial_manager.h"
#include "player/input/input_controller.h"
#include "player/player_controller.h"
#include "player/player_death_controls.h"
#include "player/player_ping.h"
#include "player/powerups/powerup.h"
#include "stage/background_controller.h"
#include "stage/camera_movement.h"

namespace ww {
namespace {

constexpr int kMarkerCanvas = 5;
constexpr int kControlsCanvas = 10;
constexpr float kFadeLayerDistance = 1;
constexpr float kFadeLayerSize = 10;

// The creators run only when a template is instantiated, and look up their parent then. The table
// can thus be registered early, but neither a PlayerPing nor a BossHud can be placed under its
// parent until BuildInterface has set it.
constexpr TemplateData kOwnTemplates[] = {
    ObjectTemplate<Powerup>("Powerup"),
    {"PlayerPing", []() -> Object& { return PlayerPing::Create(Director().playerPingParent).object; }},
    {"BossHud", []() -> Object& { return BossHud::Create(Director().bossHudParent).object; }},
};

template <class Entry>
void Register(std::vector<Entry>& registry, std::span<const Entry> table) {
  registry.insert(registry.end(), table.begin(), table.end());
}

void RegisterTemplates(GameManager& director) {
  Register(director.enemyData, EnemyTemplates());
  Register(director.enemyData, BossTemplates());
  // The entry type is spelled out because the compiler cannot deduce a span's element type from a
  // plain array.
  Register<TemplateData>(director.templates, kOwnTemplates);
  Register(director.templates, EnemyObjectTemplates());
  Register(director.templates, BossObjectTemplates());
}

void BuildStage(GameManager& director) {
  director.cameraMovement = &CameraMovement::Create(*director.player);
  Camera& camera = *director.cameraMovement->mainCam;
  director.backgroundControllerRevamped = &BackgroundController::Create(camera);

  Sprite& fade = camera.object.AddChild<Sprite>("FadeLayer", Picture::Solid());
  // The position is relative to the camera, so the layer goes wherever the view goes.
  fade.object.SetLocalPosition({0, 0, kFadeLayerDistance});
  fade.object.SetScale(kFadeLayerSize);
  // Starts fully transparent; the pointer kept below lets others darken the view.
  fade.color = kBlack.WithAlpha(0);
  director.backgroundFadeLayer = &fade;
}

void BuildInterface(GameManager& director) {
  director.playerPingParent = &Canvas::Create("Markers", kMarkerCanvas).object;
  InputController::Create(*director.player, kControlsCanvas);
  director.endingEffects = &EndingEffects::Create();

  const MissionInterface screens = MissionInterface::Create();
  // The player and the director share one HUD.
  director.playerHud = director.player->playerHud = screens.playerHud;
  director.timerHUD = screens.timerHud;
  director.utilityMenu = screens.utilityMenu;
  director.pauseMenu = screens.pauseMenu;
  director.gameOverMenu = screens.gameOverMenuManager;
  director.controlsTutorialManager = screens.controlsTutorialManager;
  director.dialoguesPanelTransform = screens.dialoguesPanel;
  director.bossHudParent = screens.bossHudParent;
}

}  // namespace

void BuildGameplayScene() {
  Object& object = NewObject("GameManager");
  GameManager& director = object.Add<GameManager>();
  director.timeManager = &object.Add<TimeManager>();
  director.missionManager = &object.Add<MissionManager>();
  director.physicsManager = &object.Add<PhysicsManager>();
  RegisterTemplates(director);
  GameSharedData::Create();

  director.player = &PlayerController::Create();
  director.deathControls = &PlayerDeathControls::Create();
  director.minionSidekick = &MinionSideKick::Create();
  BuildStage(director);
  BuildInterface(director);
}

void SettleWonMission() {
  // Tests for the manager first, since the scene may not be loaded. Whether the chest was opened
  // is left to PayUnopenedChest.
  if (!GameManager::instance || !globals.isMissionComplete || IsFirstFlight() || IsSurvivalGame()) return;
  Director().gameOverMenu->gameOverMobile->PayUnopenedChest();
}

}  // namespace ww
