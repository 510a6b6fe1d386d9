/*
 * Checks how a boss is brought on: its name shown in slow motion, then normal time and its health
 * display after the dialogue, with strength scaled by difficulty. A mission that has no boss to
 * bring on must start play directly.
 */
#include <gtest/gtest.h>

#include "bosses/boss_entry.h"
#include "bosses/boss_fight.h"
#include "core/data/game_data.h"
#include "core/mission/game_shared_data.h"
#include "mission_ui/hud/boss_hud.h"

namespace ww {
namespace {

TEST(BossStaging, NamesTheBossInSlowMotionAndStartsPlayAfterItsDialogue) {
  for (auto [mission, name, skin] : {std::tuple{2, "Spikey", "Spiky"},
                                     {5, "Captain Patches", "Hollisk"},
                                     {8, "Sugar Puff", "SugarPuff"},
                                     {11, "Baron Barkmeow", "BarkMeow"},
                                     {17, "Cuteus Maximus", "Maximus"},
                                     {20, "Zadava Rez", "ZadavaRez"},
                                     {26, "Sentinel", "Sentinel"}}) {
    SCOPED_TRACE(name);
    BossFight fight(mission);
    // Looks in while the entry is still running, since Begin carries the fight past it.
    fight.Wait(1);
    EXPECT_FLOAT_EQ(TimeScale(), 0.1f);
    EXPECT_TRUE(fight.Shows(name));
    EXPECT_FALSE(globals.gameplayStarted);

    ASSERT_TRUE(fight.Begin());
    EXPECT_FLOAT_EQ(TimeScale(), 1);
    EXPECT_EQ(fight.Find<BossEntry>(), nullptr);
    EXPECT_EQ(fight.Find<BossHud>()->_skinName, skin);
    EXPECT_EQ(fight.Find<BossHud>()->_enemy.Get(), Pools().enemyList.front().Get());
  }
}

TEST(BossStaging, ScalesTheBossByTheDifficulty) {
  using enum GamePlayMode;
  // The factor belongs to the mission as well as to the difficulty: on Easy, mission 2 halves the
  // boss's health and damage, while mission 5 leaves 0.275 of them.
  for (auto [mission, boss, difficulty, factor] :
       {std::tuple{2, 1, Easy, 0.5f}, {5, 2, Easy, 0.275f}, {8, 3, Medium, 1.0f}, {20, 7, Hard, 2.0f}}) {
    BossFight fight(mission, difficulty);
    const Attributes& stats = Pools().enemyList.front()->stats;
    EXPECT_FLOAT_EQ(stats.maxHealth, BossStats(boss).health * factor) << "mission " << mission;
    EXPECT_FLOAT_EQ(stats.bulletDamage, BossStats(boss).bulletDamage * factor) << "mission " << mission;
  }
}

TEST(BossStaging, StartsPlayAtOnceWhenThereIsNothingToStage) {
  BossFight fight({.mission = 2, .start = false});
  // The saved event has to change before StartMission, which is why the fight is built with start
  // off.
  Save().currentEvent = 11;
  fight.StartMission();
  EXPECT_TRUE(Pools().enemyList.empty());
  EXPECT_TRUE(globals.gameplayStarted);
}

}  // namespace
}  // namespace ww
