/*
 * Feeds the enemy queue small hand-made lists and checks which enemies come, in what order and
 * when. ListOf writes a list, StartQueue points a factory at it and switches it on, and Roster
 * reads the outcome back from the pool as one letter per live enemy. The last two tests take the
 * game's own data instead, one playing survival waves and the other walking through the queues of
 * the missions.
 */
#include "enemies/enemy_factory.h"

#include "core/data/game_data.h"
#include "core/events.h"
#include "core/mission/templates.h"
#include "core/observer.h"
#include "enemies/firing_range.h"
#include "enemies/queue_kinds.h"

namespace ww {
namespace {
constexpr int kRepeatingMission = 1;
constexpr int kOncePlayedMission = 4;

struct Entry {
  int plane;
  int count;
  // Far above any count used here, so an entry that leaves it out is not held up for lack of room.
  int onScreen = 99;
  std::string_view extra = {};
};

// Keys the entries Enemy1, Enemy2 and so on in the order given, each with a delay of 1 and level
// 1. The extra text goes unchanged into the entry's dict, so it has to be complete key and value
// pairs.
PList ListOf(std::initializer_list<Entry> entries) {
  std::string text;
  int number = 0;
  for (const Entry& entry : entries) {
    text += Format(
        "<key>Enemy{}</key><dict><key>EnemyType</key><string>DRANVIK</string><key>Type</key><integer>{}</integer>"
        "<key>Count</key><integer>{}</integer><key>CountOnScreen</key><integer>{}</integer>"
        "<key>DelayTime</key><real>1</real><key>Level</key><integer>1</integer>{}</dict>",
        ++number, entry.plane, entry.count, entry.onScreen, entry.extra);
  }
  return PList::FromText("queue", "<plist><dict>" + text + "</dict></plist>");
}

// The factory is given the address of the list, so callers keep the list in a local variable
// instead of passing a temporary.
EnemyFactory& StartQueue(const PList& list) {
  EnemyFactory& queue = EnemyFactory::Create();
  queue._eInfo = &list;
  queue.SetEnabled(true);
  return queue;
}

/// The initials of the live enemies, oldest first.
std::string Roster() {
  std::string initials;
  for (const Enemy* enemy : Pools().enemyList) initials += enemy->object.name.front();
  return initials;
}

TEST(EnemyQueue, PlaysAListOnceAndOneSpawnAtATime) {
  FiringRange game(kOncePlayedMission);
  const PList list = ListOf({{1, 2}, {2, 1}, {3, 1}});
  EnemyFactory& queue = StartQueue(list);
  // Enabling a queue that already runs must not start a second chain of spawns, which would put
  // more than two enemies in the roster after 2.5 s.
  queue.SetEnabled(true);
  game.Wait(2.5f);
  EXPECT_EQ(Roster(), "HH");
  game.Wait(6);
  EXPECT_EQ(Roster(), "HHTD");
  EXPECT_EQ(queue.currentVal, 3);
}

TEST(EnemyQueue, RepeatsItsEventsButPaysOnlyTheFirstPass) {
  FiringRange game(kRepeatingMission);
  int heard = 0;
  Observer::RegisterCustomEvent(SceneOwner(), "cue", [&] { ++heard; });
  const PList list = ListOf({{1, 1}, {2, 2, 99, "<key>event</key><dict><key>Name</key><string>cue</string></dict>"}});
  StartQueue(list);
  game.Wait(6.5f);
  ASSERT_EQ(Roster(), "HTTHTT");
  // The cue belongs to the entry and not to its enemies: two passes with two enemies each make two
  // cues, not four.
  EXPECT_EQ(heard, 2);
  // Index 2 is the last enemy of the first pass, HTT, and index 3 opens the second.
  EXPECT_GT(Pools().enemyList[2]->stats.coinAwarded, 0);
  EXPECT_EQ(Pools().enemyList[3]->stats.coinAwarded, 0);
  EXPECT_EQ(Pools().enemyList[3]->stats.xp, 0);
}

TEST(EnemyQueue, WaitsForRoomWhichFillersDoNotTake) {
  FiringRange game(kOncePlayedMission);
  const PList list = ListOf({{1, 9, 2}});
  EnemyFactory& queue = StartQueue(list);
  game.Wait(6);
  ASSERT_EQ(Roster(), "HH");
  // Nine are asked for, but only two may be on screen. A filler no longer counts, which makes room
  // for exactly one more.
  Pools().enemyList[0]->isAFillerEnemy();
  game.Wait(4);
  ASSERT_EQ(Roster(), "HHH");

  Pools().enemyList[1]->isAFillerEnemy();
  queue.SetEnabled(false);
  game.Wait(4);
  EXPECT_EQ(Roster(), "HHH");
}

TEST(EnemyQueue, TheTutorialHoldsItOnTheSecondAndThirdEntries) {
  FiringRange game(kOncePlayedMission);
  globals.canProceedInEnemyFactory = false;
  const PList list = ListOf({{1, 2}, {2, 2}, {3, 2}, {5, 2}});
  StartQueue(list);
  game.Wait(5.5f);
  // The first entry sends one of its two, then the second and third take turns and the fourth is
  // not reached.
  EXPECT_EQ(Roster(), "HTDTD");
}

TEST(EnemyQueue, SurvivalPaysEachWaveAndGoesOnBeyondItsTable) {
  TestGame game({.mission = TestGame::kSurvival});
  const PList queues("EnemyDataNew");
  const PList& waves = queues["Mission100"]["WaveInfo"];
  const PList& lastWave = waves[Numbered("Wave", waves.Count())];
  ASSERT_TRUE(game.WaitUntil(
      [&] {
        ForEachLive(Pools().enemyList, [&](Enemy& enemy) {
          // A killed enemy can still be listed until the frame ends, so those already destroyed
          // are passed over.
          if (!enemy.isDestroyed) game.Kill(enemy);
        });
        return globals.survivalModeWaveCounter == 2;
      },
      60));
  EXPECT_EQ(Director().killsThisRun, waves["Wave1"].Int("EnemyCount"));

  // Five waves past the end of the table, where the last row must go on supplying both the reward
  // and the enemy count.
  globals.survivalModeWaveCounter = waves.Count() + 5;
  const int coins = Save().coins;
  Observer::DispatchCustomEvent(events::kNewWave);
  constexpr int kBonusForAnyWave = 100;
  EXPECT_EQ(Save().coins, coins + lastWave.Int("RewardCoins") + kBonusForAnyWave);
  game.Wait(7.5f);
  EXPECT_TRUE(Pools().enemyList.empty());
  game.Wait(2);
  EXPECT_FALSE(Pools().enemyList.empty());
  EXPECT_EQ(globals.totalEnemiesInCurrentWave, lastWave.Int("EnemyCount"));
}

void ExpectSpawnable(const PList& list) {
  for (int number = 1; number <= list.Count(); ++number) {
    const PList& entry = list[Numbered("Enemy", number)];
    EXPECT_TRUE(IsQueueKind(entry.Text("EnemyType"))) << entry.Text("EnemyType");
    // The smaller of the two limits what an entry can have in the air, so a zero in either would
    // leave it nothing to send.
    EXPECT_GT(std::min(entry.Int("Count"), entry.Int("CountOnScreen")), 0);

    // The template is built ahead, so that its art is unpacked before it first flies in.
    const std::string made = TemplateOfEntry(entry);
    const auto names = [&made](std::span<const EnemyData> registry) {
      return std::ranges::find(registry, made, &EnemyData::name) != registry.end();
    };
    // Only the dragons' director is an object rather than an enemy.
    if (entry.Text("EnemyType") == "DRAGONSISTERS") continue;
    EXPECT_TRUE(names(EnemyTemplates()) || names(BossTemplates())) << entry.Text("EnemyType");
  }
}

TEST(EnemyQueue, EveryMissionHasOneOfKnownKindsAndAStageForEachPoint) {
  const TestGame game;
  const PList queues("EnemyDataNew");
  for (const PListEntry& mission : Design().GetMissions()) {
    SCOPED_TRACE(mission.key);
    const PList& queue = queues[mission.key];
    ExpectSpawnable(queue["EnemyInfo"]);
    if (const PList* stages = queue.FindDict("StageInfo")) {
      EXPECT_EQ(stages->Count(), Design().GetMissions()[mission.key].Int("Points"));
      for (const PListEntry& stage : *stages) ExpectSpawnable((*stages)[stage.key]["EnemyInfo"]);
    }
  }
}

}  // namespace
}  // namespace ww
