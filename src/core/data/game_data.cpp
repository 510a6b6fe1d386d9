/*
 * Builds the one `GameData` object, checks the mission records at launch and counts what the shops
 * can offer. `Create` has to run before `Design()` or `Save()` is used; it checks the missions
 * first and reads the save record last, so design errors surface before the stored progress is
 * touched. The counters combine prices and unlock levels from the design list with item levels
 * from the store and progress from `fileHandler`. `LoadGameState` writes to the store and then
 * reads the record again from it.
 */
#include "core/data/game_data.h"

#include <span>

#include "core/data/store_keys.h"
#include "core/globals.h"
#include "core/mission/mission_type.h"

namespace ww {
namespace {

constexpr int kSurvivalMission = 100;
constexpr int kLastBackground = 14;
/// Each mission reads this itself. It is tried at launch too, so that damage shows before anything is saved.
constexpr std::string_view kBackgrounds = "Backgrounds";

struct Category {
  std::string_view key;
  std::span<const std::string_view> items;
};

constexpr Category kGunsAndPlanes[] = {
    {keys::kCategory1, keys::kFrontGuns},
    {keys::kCategory2, keys::kRearGuns},
    {keys::kCategory3, keys::kPlanes},
};

constexpr std::string_view kSidekickShopNames[] = {"gunkitty",     "rocketeer", "mechanic",
                                                   "suicidekitty", "zapper",    "catwalker"};

// A bad record should stop the launch, not the mission that a player reaches hours later.
void CheckMission(const PList& mission, const GameData& design) {
  if (mission.Int("Background") > kLastBackground) mission.Fail("Background", "there is no such background");
  if (mission.Int("Points") < 1) mission.Fail("Points", "the mission could never be won");
  const PList& rewards = mission["Rewards"];
  // Accepts 0 up to and including the number of sidekicks. `std::ssize` keeps the comparison
  // signed.
  if (const int sidekick = rewards.Int("SideKick"); sidekick < 0 || sidekick > std::ssize(keys::kSidekicks)) {
    rewards.Fail("SideKick", "there is no such sidekick");
  }
  // Called for the exception that a missing boss throws; the result is dropped.
  if (ReadMissionType(mission) == MissionType::Boss) design.GetBoss(mission.ExactInt("Boss Number"));
}

}  // namespace

GameData& GameData::Create() {
  if (instance) return *instance;
  GameData& data = NewObject("GameData").Add<GameData>();
  data.object.Persist();
  instance = &data;
  for (const PListEntry& mission : data.GetMissions()) CheckMission(data.GetMissions()[mission.key], data);
  PList().Load(kBackgrounds);
  data.fileHandler.ReadData();
  return data;
}

int GameData::CalculateItemsAvailableInShop(int coins) {
  int count = 0;
  for (const auto& [category, items] : kGunsAndPlanes) {
    for (int item = 0; item < std::ssize(items); ++item) {
      const int level = Saved().GetInt(items[item]);
      // The price must be below `coins`: at level 2 with 500 coins, an "L3" price of 499 counts
      // and 500 does not. At level 5 the first test prevents the lookup of a sixth price.
      if (level < kMaxItemLevel && ItemPrice(GetShopItem(category, item), level + 1) < coins) ++count;
    }
  }
  return _numberOfItemsAvailableInShop = count;
}

int GameData::CalculateItemsAvailebleInSideKickShop(int coins) {
  int count = 0;
  for (int item = 0; item < std::ssize(kSidekickShopNames) && item < fileHandler.sideKickUnlocked; ++item) {
    // Both name lists are read with the same index, and a 1 under either name counts as owned.
    const bool owned = Saved().GetInt(kSidekickShopNames[item]) == 1 || Saved().GetInt(keys::kSidekicks[item]) == 1;
    if (!owned && ItemPrice(GetShopItem(keys::kCategory5, item), 1) < coins) ++count;
  }
  return _numberOfItemsAvailableInSideKickShop = count;
}

int GameData::CalculateShopItemsToBeUnlocked() {
  int count = 0;
  for (const Category& category : kGunsAndPlanes) {
    for (int item = 0; item < GetShop()[category.key].Int("Total"); ++item) {
      const int unlock = GetShopItem(category.key, item).Int("UnlockLevel");
      // With a last visit at 4 and 7 missions completed, unlock levels 5, 6 and 7 count, but 4
      // does not.
      if (fileHandler.lastLevelVisitingShop < unlock && unlock <= fileHandler.missionsCompleted) ++count;
    }
  }
  return _numberOfShopItemTobeUnlocked = count;
}

void GameData::SetLanguage(std::string_view languageCode) {
  Saved().SetString(keys::kCurrentLanguage, languageCode);
  // Replaces the contents in place, so the reference held by `fileHandler` stays valid, but
  // references to nested lists taken earlier must be fetched again.
  mainValueMap.Load("GameData");
  _currentLangugeCode = languageCode;

  const PList& fonts = mainValueMap["UIFONT"];
  globals.GAME_FONT = fonts.FindText("GAME_FONT");
  globals.GAME_BM_FONT = fonts.FindText("GAME_BM_FONT");
  globals.HEADING_BM_FONT = fonts.FindText("HEADING_BM_FONT");
}

bool GameData::LoadGameState(std::string_view fileName) {
  const std::string preset = Format("GameStates/{}", fileName);
  // The name is typed by the user, and must not reach outside the folder.
  if (fileName.find_first_of("/\\") != std::string_view::npos || !HasDataFile(preset + ".plist")) return false;

  for (const auto& [key, value] : PList(preset)) {
    if (const auto* integer = value.As<int>()) Saved().SetInt(key, *integer);
    if (const auto* text = value.As<std::string>()) Saved().SetString(key, *text);
    if (const auto* flag = value.As<bool>()) Saved().SetInt(key, *flag ? 1 : 0);
  }
  // Brings the preset's values into range and loads them. `xpRequiredThisLevel` is not stored, so
  // it is computed once `playerLevel` has been read.
  fileHandler.ReadData();
  fileHandler.UpdateXpRequired();
  return true;
}

std::string CurrentMissionKey() {
  return Numbered("Mission", IsSurvivalGame() ? kSurvivalMission : Save().currentMission);
}

}  // namespace ww
