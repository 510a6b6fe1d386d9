// What each type of mission puts on the battlefield.

#include "core/data/game_data.h"
#include "core/events.h"
#include "core/extention_methods.h"
#include "core/globals.h"
#include "core/mission/location_event.h"
#include "core/mission/mission_manager.h"
#include "core/mission/pool.h"
#include "core/observer.h"
#include "enemies/enemy_factory.h"
#include "enemies/structures/control_tower.h"
#include "enemies/structures/electric_tower.h"
#include "enemies/structures/stone_tower.h"
#include "enemies/structures/turrets.h"
#include "enemies/targets/besiegers.h"
#include "enemies/targets/cages.h"
#include "enemies/targets/civilian.h"
#include "enemies/targets/tesla.h"
#include "mission_ui/dialogue/dialogue_popup.h"
#include "mission_ui/hud/timer_hud.h"
#include "player/player_controller.h"
#include "stage/dynamic_zoom.h"

namespace ww {
namespace {

constexpr float kEverythingDies = 200000;
constexpr Vec2 kAmbushPoint{4000_pt, 500_pt};

// How the camera behaves as the plane nears an objective.
struct Approach {
  // Comes first so that a call can give it alone: {1700_pt} keeps the speed of 400_pt, the
  // magnitude of 2 and no marker.
  float distance;
  float speed = 400_pt;
  float magnitude = 2;
  bool marked = false;
};

constexpr Approach kGreatTowerApproach{.distance = 2200_pt, .speed = 500_pt, .marked = true};

void Watch(ObjectRef target, const Approach& approach) {
  DynamicZoom::Create(target, approach.magnitude, approach.speed, approach.distance)
      .SetAllowMissionPing(approach.marked);
}

Enemy* Watched(Enemy* enemy, const Approach& approach) {
  if (enemy) Watch(enemy->enemySprite, approach);
  return enemy;
}

Enemy* PlaceControlTower() {
  auto* tower = Director().Instantiate<ControlTower>("ControlTower");
  tower->Init();
  // Set after Init, so that Init cannot overwrite the 1000.
  tower->stats.SetFullHealth(1000);
  Watch(tower, {.distance = 1000_pt, .speed = 500, .magnitude = 1.75f, .marked = true});
  return tower;
}

Enemy* PlaceElectricTower(void (ElectricTower::*createAsType)()) {
  auto* tower = Director().SpawnUninitialized<ElectricTower>("ELECTRICTOWER");
  (tower->*createAsType)();
  return Watched(tower, kGreatTowerApproach);
}

Enemy* PlaceStoneTower(int type) {
  auto* tower = Director().SpawnUninitialized<StoneTower>("STONETOWER");
  // The type has to be known before Init runs, which is why the tower is spawned uninitialized.
  tower->StoneTowerType(type);
  tower->Init();
  return Watched(tower, kGreatTowerApproach);
}

Enemy* PlaceLaserTower() {
  Enemy* tower = Watched(Director().SpawnEnemy("LASERTOWER"), {1700_pt});
  if (globals.isTutorial) tower->stats.SetFullHealth(tower->stats.health * 0.2f);
  return tower;
}

void PlaceCivilians(int count) {
  for (int placed = 0; placed < count; ++placed) {
    auto* civilian = Director().Spawn<Civilian>("CIVILIAN");
    if (globals.isTutorial) {
      civilian->stats.SetFullHealth(10);
    } else {
      civilian->SetEnemyDifficulty(0.65f, 1.75f);
    }
  }
}

// A friendly building, and the attacker that is on its way to it.
template <class Attacker>
Enemy* PlaceSiege(std::string_view attackerName, std::optional<Approach> approach = {}) {
  auto* tesla = Director().Instantiate<Tesla>("TESLA");
  tesla->Init();
  if (approach) Watch(tesla, *approach);
  auto* attacker = Director().Spawn<Attacker>(attackerName);
  // The tesla is placed first because the attacker is handed it here. Only the attacker is
  // returned, so it is the objective that callers follow and the tesla is not.
  attacker->AddTesla(*tesla);
  globals.zoomValueWhileGame = 500_pt;
  return attacker;
}

// The place where the plane is shut in between two laser walls, and the turrets wake.
LocationEvent& PlaceAmbush(float leftWall, float rightWall, Callback onArrival) {
  for (const float x : {leftWall, rightWall}) SetWorldPositionX(Director().SpawnEnemy("LASERBOUNDRY"), x);
  // LocationEvent raises the two events added below before it runs this action, so lasers and
  // turrets are signalled before onArrival. An empty onArrival is allowed. The trigger is returned
  // so that a caller can still change its distance.
  LocationEvent& trigger = LocationEvent::Create(kAmbushPoint, true, [onArrival = std::move(onArrival)] {
    globals.zoomValueWhileGame = 1000_pt;
    if (onArrival) onArrival();
  });
  trigger.AddEvent(events::kActiveLaser);
  trigger.AddEvent(events::kActivateTurret);
  return trigger;
}

// Mirrors PlaceObjectives without placing anything, so a change to what a type spawns there must
// be repeated here. Names that are spawned go to enemies, those that are instantiated to
// templates. A name is added once per stage that uses it, so the lists can hold duplicates.
void AddObjectiveKinds(MissionType type, const PList* stages, MissionManager::Placed& placed) {
  const auto enemies = [&](auto... kinds) { (placed.enemies.push_back(kinds), ...); };
  const auto siege = [&](std::string_view attacker) {
    enemies(attacker);
    placed.templates.push_back("TESLA");
  };
  switch (type) {
    case MissionType::EnemyBuilding: placed.templates.push_back("ControlTower"); break;
    case MissionType::ElectricTower:
    case MissionType::ElectricTower2: enemies("ELECTRICTOWER"); break;
    case MissionType::StoneTower:
    case MissionType::StoneTower2: enemies("STONETOWER"); break;
    case MissionType::SaveBuilding: siege("FATCAT"); break;
    case MissionType::SaveBuildingFromBalloon: siege("BALLOON"); break;
    case MissionType::SaveSideKick: enemies("CAGEDSIDEKICK"); break;
    case MissionType::EnemyBase: enemies("ENEMYBASE"); break;
    case MissionType::EnemyLaserBase: enemies("LASERBASE"); break;
    case MissionType::KillBalloons: enemies("BALLOONENEMY"); break;
    case MissionType::LaserTower: enemies("LASERTOWER"); break;
    case MissionType::BulletTower: enemies("BULLETTOWER"); break;
    case MissionType::Survive: enemies("TURRET", "LASERBOUNDRY"); break;
    case MissionType::SaveZapper:
      enemies("FLYINGTURRETS", "LASERBOUNDRY");
      placed.templates.push_back("CAGEDZAPPER");
      break;
    case MissionType::Civilian: enemies("CIVILIAN"); break;
    case MissionType::Stages:
      // Null both when the mission has no stage table and in the nested call below, which is what
      // ends the recursion after one level.
      if (!stages) break;
      for (const PListEntry& entry : *stages) {
        if (const PList* stage = stages->FindDict(entry.key)) {
          AddObjectiveKinds(ReadMissionType(*stage, "Mission"), nullptr, placed);
        }
      }
      break;
    case MissionType::Kill:
    case MissionType::KillShips:
    case MissionType::Multiplier:
    case MissionType::Boss:
    case MissionType::Volcano: break;
  }
}

}  // namespace

MissionManager::Placed MissionManager::ObjectiveKinds() const {
  Placed placed;
  // The same test guards PickMission, so other games list nothing and place nothing. The stage
  // table is looked up for every type but used only for Stages, and may be absent.
  if (IsTrainingGame()) {
    AddObjectiveKinds(missionType, Design().GetEnemyQueue(CurrentMissionKey()).FindDict("StageInfo"), placed);
  }
  return placed;
}

MissionManager::Objectives MissionManager::PickMission(EnemyFactory& eFactory, MissionType type) {
  // Kept before anything is placed, because StartStage uses the queue at once.
  queue = &eFactory;
  const Objectives objectives = IsTrainingGame() ? PlaceObjectives(type) : Objectives{};
  // The difficulty screen raises this just before play, so in practice only a queue entry that names it gets here.
  Observer::RegisterCustomEvent(*this, events::kGameStart, [objectives] {
    // The handler owns a copy of the handles, and ForEachLive passes over enemies that are gone by
    // then.
    ForEachLive(objectives, [](Enemy& enemy) { enemy.SetEnemyDifficulty(); });
  });
  return objectives;
}

MissionManager::Objectives MissionManager::PlaceObjectives(MissionType type) {
  GameManager& director = Director();
  switch (type) {
    case MissionType::EnemyBuilding: return {PlaceControlTower()};
    case MissionType::ElectricTower: return {PlaceElectricTower(&ElectricTower::CreateAsType1)};
    case MissionType::ElectricTower2: return {PlaceElectricTower(&ElectricTower::CreateAsType2)};
    case MissionType::StoneTower: return {PlaceStoneTower(1)};
    case MissionType::StoneTower2: return {PlaceStoneTower(2)};
    case MissionType::SaveBuilding: return {PlaceSiege<FatCat>("FATCAT")};
    case MissionType::SaveBuildingFromBalloon: return {PlaceSiege<Balloon>("BALLOON", Approach{2500_pt})};
    case MissionType::SaveSideKick: return {director.SpawnEnemy("CAGEDSIDEKICK")};
    case MissionType::EnemyBase: return {director.SpawnEnemy("ENEMYBASE")};
    case MissionType::EnemyLaserBase: return {Watched(director.SpawnEnemy("LASERBASE"), {2500_pt})};
    case MissionType::KillBalloons: return {Watched(director.SpawnEnemy("BALLOONENEMY"), {1200_pt})};
    case MissionType::LaserTower: return {PlaceLaserTower()};
    case MissionType::BulletTower: return {Watched(director.SpawnEnemy("BULLETTOWER"), {1700_pt})};
    case MissionType::Survive: return SetUpHoldOut();
    case MissionType::SaveZapper: return SetUpRescue();
    case MissionType::Civilian: PlaceCivilians(totalPointsRequired); break;
    // Not returned: StartStage itself follows the objective of each stage, so PickMission gives an
    // empty list here.
    case MissionType::Stages: StartStage(); break;
    case MissionType::Kill:
    case MissionType::KillShips:
    case MissionType::Multiplier:
    case MissionType::Boss:
    case MissionType::Volcano: break;
  }
  return {};
}

void MissionManager::StartStage() {
  if (!queue->_sInfo)
    throw DataError(Format("EnemyDataNew.plist: {}/StageInfo: the key is missing", CurrentMissionKey()));
  // Reading the last stage now finds a short table before the player has fought through it.
  queue->_sInfo->At(Numbered("Stage", totalPointsRequired));
  const PList& record = (*queue->_sInfo)[Numbered("Stage", stage)];
  const MissionType type = ReadMissionType(record, "Mission");
  // Placing such a stage would call StartStage again for the same record and never return.
  if (type == MissionType::Stages) record.Fail("Mission", "a stage cannot have stages");
  const float spawnDistance = Globals::PointsToUnits(record.Float("SpawnDistance"));
  const float wallDistance = Globals::PointsToUnits(record.Float("BoundaryDistance"));

  const Objectives objectives = PlaceObjectives(type);
  // Holds for a stage without an objective: distances of 3000 and 1000 move the wall 4000 to the
  // right. With one, the wall is set anew below, from the objective's position.
  globals.RIGHTBOUNDARY += spawnDistance + wallDistance;
  if (record.Has("DestroyAll")) globals.allDamage = kEverythingDies;

  // The queue is off while its table is swapped, so it does not run on a half-changed state.
  // _eInfo points into the stage record rather than holding a copy, so the record must outlive
  // that use.
  queue->SetEnabled(false);
  queue->Reset();
  queue->_eInfo = &record["EnemyInfo"];
  queue->SetEnabled(true);

  if (objectives.empty()) return;
  Enemy& objective = *objectives.front();
  objective.allowRelocate = false;
  // With the plane at 5000, a spawn distance of 3000 and a wall distance of 1000, the objective
  // stands at 8000 and the wall at 9000. Only the first objective is moved and followed.
  SetWorldPositionX(objective, Plane().Position().x + spawnDistance);
  globals.RIGHTBOUNDARY = objective.Position().x + wallDistance;
  objective.additionalOnDestroy.Listen(*this, [this] { OnStageCleared(); });
}

void MissionManager::OnStageCleared() {
  AddPoint();
  ++stage;
  // With three points required, the first two clearings start stages 2 and 3. The third raises the
  // score to 3, which is the winning score, and nothing more starts.
  if (totalPoints < totalPointsRequired && stage <= totalPointsRequired) StartStage();
}

MissionManager::Objectives MissionManager::SetUpHoldOut() {
  After(*this, 0.2f, [this] { SetQueueEnabled(false); });
  // Has to run before the plane reaches the trigger, because StartHoldOut gives the scaled number
  // to the clock. On Easy, 60 seconds become 24.
  After(*this, 0.5f, [this] { ScaleTimeRequired(0.4f); });

  Objectives turrets;
  // Both places are 300 points inside the laser walls. The turrets stay disabled until the ambush
  // raises its event.
  for (const float x : {2900_pt, 5100_pt}) {
    auto* turret = Director().Spawn<Turret>("TURRET");
    SetWorldPositionX(turret, x);
    turret->Disable();
    turrets.push_back(turret);
  }
  globals.zoomValueWhileGame = 850_pt;
  PlaceAmbush(2600_pt, 5400_pt, [this] { StartHoldOut(); });
  return turrets;
}

// The enemies and the clock wait until the player has read the warning.
void MissionManager::StartHoldOut() {
  DialoguePopup::CreateForSurvival();
  SetQueueEnabled(false);
  // Only sets the clock up; it runs once the signal below arrives, together with the queue.
  Director().timerHUD->CreateWithTime(totalPointsRequired);
  Observer::RegisterCustomEvent(*this, events::kStartTimerInvestigateSignal, [this] {
    SetQueueEnabled(true);
    Director().timerHUD->StartTimer();
  });
}

MissionManager::Objectives MissionManager::SetUpRescue() {
  // Two posts on each side, 400 points inside the laser walls, one high and one low.
  constexpr Vec2 kPosts[] = {{2900_pt, 1400_pt}, {2900_pt, 400_pt}, {5100_pt, 1400_pt}, {5100_pt, 400_pt}};
  Objectives turrets;
  for (const Vec2 post : kPosts) {
    auto* turret = Director().Spawn<FlyingTurret>("FLYINGTURRETS");
    turret->allowFollow = false;
    turret->pointToMove = post;
    turret->Disable();
    if (globals.gameModeType == GamePlayMode::Easy) turret->stats.SetFullHealth(turret->stats.maxHealth * 0.3f);
    turrets.push_back(turret);
  }
  // Nothing happens on arrival beyond the zoom and the events. At the trigger's height, the
  // doubled distance sets the ambush off from about x = 3000, well past the left wall at 2500.
  PlaceAmbush(2500_pt, 5500_pt, {}).DistanceToActivate = 1000_pt;
  Director().Instantiate<CagedZapper>("CAGEDZAPPER")->Init();
  globals.zoomValueWhileGame = 700_pt;
  return turrets;
}

void MissionManager::SetQueueEnabled(bool enabled) {
  // Delayed and event-driven calls may outlive the factory, and a handle whose object is gone
  // tests false.
  if (queue) queue->SetEnabled(enabled);
}

}  // namespace ww
