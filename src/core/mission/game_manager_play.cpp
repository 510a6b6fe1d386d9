// What the director does and offers while a mission runs.

#include <set>

#include "bosses/boss_factory.h"
#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "core/globals.h"
#include "core/mission/game_manager.h"
#include "core/mission/game_shared_data.h"
#include "core/mission/mission_manager.h"
#include "core/pickups/heart.h"
#include "enemies/enemy_factory.h"
#include "enemies/flyers/bug_bot.h"
#include "enemies/queue_kinds.h"
#include "engine/render/foresight.h"
#include "mission_ui/dialogue/dialogue_popup.h"
#include "mission_ui/ending/side_kick_unlock_manager.h"
#include "mission_ui/hud/player_hud.h"
#include "mission_ui/menus/pause_menu.h"
#include "mission_ui/tutorial/controls_tutorial_manager.h"
#include "player/input/input_controller.h"
#include "player/player_controller.h"
#include "player/powerups/player_power_up.h"
#include "player/sidekicks/sidekick.h"
#include "stage/background_controller.h"
#include "stage/camera_movement.h"
#include "stage/explosion.h"
#include "stage/water.h"

namespace ww {
namespace {

constexpr int kLastLevelOfWeakFillers = 5;
constexpr float kSplashScalePerForce = 15;
constexpr float kSplashOpacity = 180.0f / 255;
constexpr float kSplashSeconds = 0.5f;

// Returns a pointer into the registry itself, which holds only until that vector changes. A name
// that isn't found is reported and gives null.
template <class Entry>
const Entry* FindTemplate(const std::vector<Entry>& registry, std::string_view name) {
  const auto found = std::ranges::find(registry, name, &Entry::name);
  if (found != registry.end()) return &*found;
  ReportMiss("template", name);
  return nullptr;
}

// The splash in the colours of that sea.
std::string_view SplashAnimation(BackgroundType background) {
  using enum BackgroundType;
  switch (background) {
    case Rain:
    case Night:
    case Darkness:
    case DarkClouds: return "bg2";
    case Dusk: return "bg3";
    case Snow:
    case UnderWater:
    case AtlantisUnderwater:
    case FTUE: return "bg4";
    case Twilight: return "bg5";
    case Volcano: return "bg7";
    default: return "bg1";
  }
}

/// Those of a queue's entries and, in a staged mission, of each stage's.
void GatherEnemies(const PList& list, std::set<std::string, std::less<>>& kinds) {
  // A list that names an EnemyType counts itself, and each dictionary inside it is searched in the
  // same way, however deep. The set keeps one of each, so ten entries of one kind lead to one
  // sample.
  if (list.Has("EnemyType")) kinds.insert(TemplateOfEntry(list));
  for (const PListEntry& entry : list) {
    if (const PList* inner = list.FindDict(entry.key)) GatherEnemies(*inner, kinds);
  }
}

}  // namespace

void GameManager::Update() {
  if (!scheduleUpdate) return;
  // Cleared anew each frame, so input that sets them can't take hold while resetControls is on, as
  // it is from MissionCompleteCall onwards.
  if (globals.resetControls) globals.thrust = globals.allowShoot = false;
  if (runTimerUpdate) EndTimerUpdate();
}

Enemy* GameManager::SpawnEnemy(std::string_view enemyType, std::optional<Vec2> position, bool dontInitialize) {
  const EnemyData* entry = FindTemplate(enemyData, enemyType);
  if (!entry) return nullptr;
  Enemy& enemy = entry->create();
  // Tested first, so a position given along with dontInitialize is ignored, and the caller has to
  // place and start the enemy.
  if (dontInitialize) return &enemy;
  if (position) {
    enemy.InitWithPosition(position);
  } else {
    enemy.Init();
  }
  return &enemy;
}

// Runs in Init once the mission is initialised. It gathers the kinds of enemy from the queue, the
// objectives, the fillers and the lessons into one set, builds a sample of each and destroys it
// once its drawing has been noted. The conditions on the groups follow those under which their
// members can appear later, so a change to a spawning rule needs a look here too.
void GameManager::ForeseeArt() {
  // One of each, as built and never started, shows what its kind will draw and names the rigs it will read.
  const auto sample = [](Object* made) {
    if (!made) return;
    made->SetActive(false);
    ForeseeDrawing(*made);
    made->Destroy();
  };
  if (IsFirstFlight() || missionManager->missionType == MissionType::Boss) {
    for (Object* made : BossFactory::BuildSamples(Save().currentEvent)) sample(made);
    // Only a boss, and the first flight, have anything to say.
    DialoguePopup::Foresee();
  }
  std::set<std::string, std::less<>> kinds;
  GatherEnemies(Design().GetEnemyQueue(CurrentMissionKey()), kinds);
  const MissionManager::Placed objectives = missionManager->ObjectiveKinds();
  kinds.insert(objectives.enemies.begin(), objectives.enemies.end());
  // The same test that InitTimers makes before it sets the filler timer.
  if (configuration.ENEMIES && missionManager->GetFillerEnemy() != 0 && !IsFirstFlight()) kinds.insert("BUGBOT");
  if (IsFirstFlight()) kinds.insert(ControlsTutorialManager::kEnemies.begin(), ControlsTutorialManager::kEnemies.end());
  kinds.erase("");
  for (const std::string& kind : kinds) {
    if (Enemy* enemy = SpawnEnemy(kind, {}, /*dontInitialize=*/true)) sample(&enemy->object);
  }
  for (const std::string_view name : objectives.templates) sample(InstantiateTemplate(name));
  if (missionManager->GetSpawnPowerUp() != 0 && !IsArenaGame()) {
    sample(InstantiateTemplate("Powerup"));
    for (const SidekickType type : PlayerPowerUp::Sidekicks()) {
      // Sidekicks that the player doesn't own come back null and are left out.
      if (Sidekick* sidekick = SpawnSidekick(type)) sample(&sidekick->object);
    }
  }
  if (IsSurvivalGame()) sample(&Heart::Create().object);
  SideKickUnlockManager::Foresee();
  ForeseeDrawing(Pools().object);
}

Object* GameManager::InstantiateTemplate(std::string_view name) {
  const TemplateData* entry = FindTemplate(templates, name);
  return entry ? &entry->create() : nullptr;
}

Sidekick* GameManager::SpawnSidekick(SidekickType type) {
  const bool available = IsFirstFlight() || Saved().GetInt(keys::Item(type)) == 1;
  return available ? &Sidekick::Create(type) : nullptr;
}

void GameManager::SpawnFillerEnemies(float time) {
  // Leaving before the next timer is set ends the chain for good.
  if (globals.isMissionComplete) return;
  const int level = Save().playerLevel;
  // Up to level 5 fillers are weak. Beyond that the chance of strong ones, in per cent, is the
  // level plus 5: 11 at level 6 and 25 at level 20. One draw decides for the whole group.
  const bool strong = level > kLastLevelOfWeakFillers && RandomValue() * 100 < static_cast<float>(level + 5);
  // Strong fillers have the lower upper bound, 2 instead of 3, and a draw of 0 brings none this
  // time.
  for (int left = RandomInt(0, strong ? 2 : 3); left > 0; --left) {
    if (BugBot* filler = Spawn<BugBot>(strong ? "BUGBOT2" : "BUGBOT")) {
      filler->isAFillerEnemy();
      filler->Restat();
    }
  }
  // Passes on the plain interval, so the random 0 to 2 seconds don't add up: with 10, each gap
  // lies between 10 and 12.
  After(tweenId, time + RandomRange(0, 2), [this, time] { SpawnFillerEnemies(time); });
}

void GameManager::GeneratePowerUp() {
  // In an arena game the timer still runs but brings nothing.
  if (!IsArenaGame()) InstantiateTemplate("Powerup");
}

void GameManager::SpawnRequiredEnemy(std::string_view enemyName) {
  if (eFactory) eFactory->SetEnabled(false);
  SpawnEnemy(enemyName);
}

void GameManager::ShakeCamera(float intensity, int numberOfShakes) {
  if (Saved().GetInt(keys::kScreenShakeEnabled) > 0) cameraMovement->ShakeCamera(intensity, numberOfShakes);
}

void GameManager::HitWater(Vec3 position, float forceFactor) {
  ForEachLive(waters, [&](Water& water) { water.HitWater(position, forceFactor); });
  // A force of 2 gives a splash of scale 30.
  SpawnSplash(position, forceFactor * kSplashScalePerForce);
}

void GameManager::SpawnSplash(Vec3 position, float scaleFactor) {
  Explosion* splash = Pools().waterExplosionsList.FindFree();
  // With no free splash in the pool, this one is left out.
  if (!splash) return;
  Skeleton& look = *splash->skeletonAnimation;
  look.timeScale = 1;
  look.SetSorting(SortingLayer::kForeground, -1);
  look.color.a = kSplashOpacity;
  splash->object.SetScale(scaleFactor);
  // Only x and z come from the hit; the height hangs on the lower boundary. A larger splash is set
  // lower: one of scale 2 goes 0.4 + 1 = 1.4 below it.
  splash->SetPosition({position.x + 10_pt, Globals::LOWERBOUNDARY - 0.4f - 0.5f * scaleFactor, splash->Position().z});
  splash->PlayAnimation(SplashAnimation(backgroundControllerRevamped->bgType));
  After(*splash, kSplashSeconds, [splash] { splash->Reset(); });
}

void GameManager::AddXp(int xp) {
  FileHandler& save = Save();
  save.playerXP += xp;
  save.totalXP += xp;
  // Takes the level from before any level-up that this gain brings.
  save.TrainingLevel = save.playerLevel;
  if (IsTrainingGame()) save.TrainingPoints += xp;
  if (save.playerXP >= save.xpRequiredThisLevel) PlayerLevelUp();
  // Comes after the level-up, so that the bar shows the state it leaves.
  playerHud->UpdateXpBar();
}

void GameManager::PlayerLevelUp() {
  player->LevelUp();
  playerHud->UpdateLevel();
}

// Works through the camera's layers and makes no call to the background controller, unlike the
// endings, which use DisableBackground.
void GameManager::HideBackground() { cameraMovement->mainCam->SetLayerShown(ObjectLayer::kBackgroundLayer, false); }
void GameManager::EnableBackground() { cameraMovement->mainCam->SetLayerShown(ObjectLayer::kBackgroundLayer, true); }
void GameManager::ToggleDarkEffect(bool on) { backgroundControllerRevamped->ToggleDarkEffect(on); }

void GameManager::SetSpecialAbilityButton(bool shown) { InputController::instance->SetSpecialAbility(shown); }
void GameManager::SetShootButton(bool shown) { InputController::instance->SetShoot(shown); }
void GameManager::SetSpecialGlow(bool shown) { InputController::instance->SetSpecialGlow(shown); }

void GameManager::OnPauseGame() {
  // Resuming would lift the slow motion of the difficulty screen, and an ending has its own way out.
  const bool inPlay = IsUnderWay() && !globals.isMissionComplete && !globals.isMissionFailed;
  if (inPlay && !globals.isBossMode && !IsFirstFlight()) pauseMenu->Show();
}

void GameManager::OnSkipCall() {
  if (IsFirstFlight()) SkipButtonCall();
}

// Works in two stages. During the lessons it asks the tutorial to skip them, though only in assist
// mode. Once they are over, it marks the intro as complete and calls Death, which in the first
// flight leads to FtueEnd; skipFTUX lets this second stage through only once.
void GameManager::SkipButtonCall() {
  if (!IsUnderWay()) return;
  if (globals.isGameInTutorialState) {
    if (globals.isAssistMode) controlsTutorialManager->ChangeState(TutorialState::SkipTutorial);
  } else if (!globals.skipFTUX) {
    globals.introComplete = globals.skipFTUX = true;
    Death();
  }
}

// The key that leaves the start screen may also mean "pause" or "skip", so that press does not count.
bool GameManager::IsUnderWay() const { return startFrame && FrameCount() > *startFrame; }

}  // namespace ww
