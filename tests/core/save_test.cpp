/*
 * Checks that the save record survives a relaunch, a new game, damaged values and loaded presets,
 * and that the shop counters and design data agree with it. The record in memory and the key-value
 * store are separate: SaveData writes one into the other, ReadData and a relaunch bring it back,
 * and some values, such as gun levels, are taken from the shop's keys instead. Tests therefore
 * often change one side and look at the other.
 */
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "core/data/game_data.h"
#include "core/data/store_keys.h"
#include "support/test_game.h"

namespace ww {
namespace {

TEST(SaveRecord, StartsWithOneGunAndOnePlane) {
  TestGame game;
  EXPECT_EQ(Save().playerLevel, 1);
  EXPECT_EQ(Save().currentMission, 1);
  EXPECT_EQ(Save().machineGunLevel, 1);
  EXPECT_EQ(Save().laserLevel, 0);
  EXPECT_GT(Save().PlayerHealth, 0);
  EXPECT_EQ(game.store.GetInt("TheRedDevil"), 5);
  EXPECT_TRUE(game.store.Has("MissionStars37"));
}

TEST(SaveRecord, ComesBackAfterARelaunchWithGunLevelsFromTheShopsKeys) {
  TestGame game;
  Save().coins = 321;
  Save().playerLevel = 9;
  // Set in the record only, without the shop's key, so it is back at 0 after the relaunch. The
  // rocket goes the other way, from key to record.
  Save().laserLevel = 4;
  game.store.SetInt("ROCKET", 2);
  Save().SaveData();
  // Still the health of level 1, although the level is now 9: the relaunch works it out anew.
  const int healthAtLevelOne = Save().PlayerHealth;

  game.Relaunch();
  EXPECT_EQ(Save().coins, 321);
  EXPECT_GT(Save().PlayerHealth, healthAtLevelOne);
  EXPECT_EQ(Save().laserLevel, 0);
  EXPECT_EQ(Save().rocketLevel, 2);
}

TEST(SaveRecord, ANewGameKeepsOnlySettingsHeartsAndRecords) {
  TestGame game({.preset = 33, .stored = {{keys::kMusicState, 0}, {"MissionStars12", 3}, {"keyCodeBoost", 1}}});
  // Fills the store first, so that emptying has something to remove. The stars and the key binding
  // from the options must be gone from the list below.
  Save().SaveData();
  Save().EmptyData();

  std::vector<std::string> left;
  for (const auto& [key, value] : game.store.All()) left.push_back(key);
  EXPECT_THAT(left, testing::UnorderedElementsAre("WARMACHINE", "TheRedDevil", "Category1", "Category2", "Category3",
                                                  "Category5", "PlayerHearts", "MusicState", "firstLaunch",
                                                  "DashTutorial", "dashTutorialTime", "maxTimeSurvivalMode",
                                                  "totalKillsSurvivalMode", "totalWavesSurvivalMode"));

  // The plane that was equipped is no longer owned.
  Save().ReadData();
  EXPECT_EQ(game.store.GetInt(keys::kCategory3), 0);
  EXPECT_EQ(Save().missionsCompleted, 0);
}

TEST(SaveRecord, ValuesOutOfRangeStillGiveAMissionToFly) {
  // One value below the range, one above it, and the largest int, which overflows if anything is
  // added to it.
  for (const int nonsense : {-5, 99, 2147483647}) {
    TestGame game({.preset = 20});
    // A copy, because the loop writes to the store it was taken from.
    const Store::Values all = game.store.All();
    for (const auto& [key, value] : all) game.store.SetInt(key, nonsense);
    game.store.SetInt(keys::kGamePlayModeType, nonsense);
    game.Relaunch();
    EXPECT_GE(Save().currentMission, 1);
    EXPECT_LE(Save().currentMission, kLastMission);

    game.EnterMission(1);
    game.StartMission();
    // Firing uses the gun levels, so a level out of range would ask for something that does not
    // exist and show up as a miss.
    game.Hold(Key::kMouseLeft);
    game.Wait(3);
    EXPECT_THAT(game.Misses(), testing::IsEmpty()) << nonsense;
  }
}

TEST(SaveRecord, AValueOfTheWrongKindGivesWayToItsDefault) {
  TestGame game({.preset = 20});
  // The text looks like a number but is not converted: the mission falls back to 1, and the
  // energy, stored as a float, to 100.
  game.store.SetString(keys::kCurrentMission, "20");
  game.store.SetFloat("PlayerEnergy", 99.5f);
  game.Relaunch();
  EXPECT_EQ(Save().currentMission, 1);
  EXPECT_EQ(Save().PlayerEnergy, 100);
}

TEST(Presets, AMissingOneChangesNothing) {
  TestGame game({.preset = 5});
  const Store::Values before = game.store.All();
  // The last name would lead out of the presets to a file of another kind, and is refused like the
  // others.
  for (const char* name : {"34", "", "../GameData"}) EXPECT_FALSE(Design().LoadGameState(name)) << name;
  EXPECT_EQ(game.store.All(), before);
}

TEST(Presets, EachIsReadyForItsMission) {
  // One game loads all presets in turn, so each must replace what the one before it left.
  TestGame game;
  for (int mission = 1; mission <= kLastMission; ++mission) {
    ASSERT_TRUE(Design().LoadGameState(std::to_string(mission)));
    EXPECT_EQ(Save().currentMission, mission);
    EXPECT_EQ(Save().missionsCompleted, mission - 1);
  }
}

TEST(ShopCounters, CountWhatIsStrictlyAffordableOrNewlyUnlocked) {
  TestGame game;
  const int upgrade = ItemPrice(Design().GetShopItem(keys::kCategory1, 0), 2);
  // Having exactly the price does not count; one coin more does.
  EXPECT_EQ(Design().CalculateItemsAvailableInShop(upgrade), 0);
  EXPECT_EQ(Design().CalculateItemsAvailableInShop(upgrade + 1), 1);
  EXPECT_EQ(Design().CalculateItemsAvailableInShop(1'000'000), 12)
      << "all but the first plane, which is at its top level";

  // Two sidekicks are unlocked and one of them is owned, which leaves one to buy however many
  // coins there are.
  Save().sideKickUnlocked = 2;
  game.store.SetInt(keys::Item(SidekickType::ZidEdaru), 1);
  EXPECT_EQ(Design().CalculateItemsAvailebleInSideKickShop(1'000'000), 1);

  const int unlock = Design().GetShopItem(keys::kCategory1, 1).Int("UnlockLevel");
  Save().missionsCompleted = unlock;
  // The last visit was one level before the unlock, so the item is new. Other items may unlock at
  // the same level, hence at least 1.
  Save().lastLevelVisitingShop = unlock - 1;
  EXPECT_GE(Design().CalculateShopItemsToBeUnlocked(), 1);
  Save().lastLevelVisitingShop = unlock;
  EXPECT_EQ(Design().CalculateShopItemsToBeUnlocked(), 0);
}

TEST(DesignData, ABadMissionStopsTheLaunchAndIsNamed) {
  namespace fs = std::filesystem;
  // The process id keeps test runs at the same time from sharing a folder.
  const fs::path folder = fs::path(testing::TempDir()) / Format("design_data_{}", getpid());
  fs::copy(DefaultDataDir(), folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  std::ifstream original(folder / "GameData.plist");
  // Read in full before the file is first overwritten, so each case below spoils a fresh copy and
  // not the result of the case before.
  const std::string text(std::istreambuf_iterator<char>(original), {});

  const std::string_view cases[][3] = {
      {"<key>Background</key><integer>14<", "<key>Background</key><integer>15<",
       "GameData.plist: MissionData/Mission0/Background"},
      {"<string>Volcano<", "<string>Volcanoe<", "GameData.plist: MissionData/Mission28/Type"},
      {"<key>boss12<", "<key>boss13<", "GameData.plist: BossData/boss12"},
  };
  for (const auto& [good, bad, message] : cases) {
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the game reads it. If the text to replace were not found, replace() would throw
    // instead of testing nothing.
    std::ofstream(folder / "GameData.plist") << std::string(text).replace(text.find(good), good.size(), bad);
    Store store;
    // The constructor itself must throw, before any mission is entered.
    EXPECT_THAT([&] { Game({.dataDir = folder}, store); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr(std::string(message))));
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace ww
