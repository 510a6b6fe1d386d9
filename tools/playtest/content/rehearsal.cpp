/*
 * Plays the start of each mission and of survival, to find queue entries that could not come into
 * play. RehearseMissions starts afresh for each mission, enters it and calls RehearseMission,
 * which leaves the start screen and passes the mission's queue to RehearseQueue; that spawns the
 * entries at once instead of waiting for their turn. What goes wrong is gathered in the shared
 * Findings. A last round visits four other scenes, rehearses survival and makes every template.
 */
#include "content/findings.h"
#include "core/data/game_data.h"
#include "core/globals.h"
#include "core/mission/game_shared_data.h"
#include "core/mission/mission_manager.h"
#include "enemies/enemy.h"
#include "enemies/enemy_factory.h"
#include "enemies/queue_kinds.h"
#include "mission_ui/menus/utility_menu.h"
#include "session.h"

namespace ww {
namespace {

/// The enemies that take room from the queue.
int StandingEnemies() { return static_cast<int>(Pools().enemyList.size()) - globals.numberOfEnemies; }

void RehearseQueue(const PList& list, int standing, Findings& findings) {
  for (const PListEntry& numbered : list) {
    findings.Try([&] {
      const PList& entry = list[numbered.key];
      SpawnFromQueue(entry);
      // The room left is CountOnScreen less what already stands: with 3 standing, an entry with 3
      // is reported and one with 4 passes.
      if (entry.Int("CountOnScreen") > standing) return;
      entry.Fail("CountOnScreen", Format("already filled by {} standing objects, so nothing would come", standing));
    });
  }
}

/// From the start screen of the mission that is loaded.
void RehearseMission(Session& session, Findings& findings) {
  Director().utilityMenu->OnExitButtonCallBack();
  // Long enough for the objectives to unfold, and before the queue's first look.
  session.Wait(1);
  const PList queues("EnemyDataNew");
  const PList& queue = queues[CurrentMissionKey()];
  if (Mission().missionType != MissionType::Stages) {
    return RehearseQueue(queue["EnemyInfo"], IsTrainingGame() ? StandingEnemies() : 0, findings);
  }
  for (const PListEntry& numbered : queue["StageInfo"]) {
    const PList& stage = queue["StageInfo"][numbered.key];
    // Taken before PickMission, so that the difference counts what this stage adds: 2 before and 5
    // after make 3 standing.
    const int before = StandingEnemies();
    Mission().PickMission(*Director().eFactory, ReadMissionType(stage, "Mission"));
    RehearseQueue(stage["EnemyInfo"], StandingEnemies() - before, findings);
  }
}

void MakeEveryTemplate() {
  for (const EnemyData& kind : Director().enemyData) kind.create();
  for (const TemplateData& kind : Director().templates) kind.create();
}

}  // namespace

void RehearseMissions(Session& session, Findings& findings) {
  for (int mission = 0; mission <= kLastMission; ++mission) {
    findings.Try([&] {
      session.StartAfresh();
      // The first flight is entered from the fresh state, without a preset.
      if (mission != kFirstFlightMission) session.LoadPreset(mission);
      session.EnterMission(mission);
      RehearseMission(session, findings);
    });
  }
  findings.Try([&] {
    session.StartAfresh();
    session.LoadPreset(kLastMission);
    for (SceneIndex scene : {kTitleScene, kMapScene, kShopScene, kSurvivalScene}) {
      World::Current().EnterScene(scene);
      session.Wait(1);
    }
    session.EnterSurvival();
    RehearseMission(session, findings);
    MakeEveryTemplate();
  });
}

}  // namespace ww
