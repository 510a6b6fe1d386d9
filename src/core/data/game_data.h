#pragma once

#include <string>
#include <string_view>

#include "core/data/file_handler.h"
#include "core/data/plist.h"
#include "engine/engine.h"

namespace ww {

/// The design data and the save record, for the whole run: reached as `Design()` and `Save()`.
class GameData : public Component {
 public:
  static inline Handle<GameData> instance;

  /// Reads the lists and the save record, unless that has been done. Throws `DataError`.
  static GameData& Create();

  // Asking for what the lists lack throws `DataError`.
  const PList& GetMain() const { return mainValueMap; }
  const PList& GetShop() const { return mainValueMap["ShopData"]; }
  const PList& GetPlayerData() const { return mainValueMap["PlayerData"]; }
  const PList& GetMissions() const { return mainValueMap["MissionData"]; }
  const PList& GetMissions(int missionNumber) const { return GetMissions()[Numbered("Mission", missionNumber)]; }
  const PList& GetBoss(int bossNumber) const { return mainValueMap["BossData"][Numbered("boss", bossNumber)]; }
  const PList& GetEnemy(std::string_view type) const { return mainValueMap["EnemyData"][type]; }
  const PList& GetTextData(std::string_view name) const { return textValueMap[name]; }
  const PList& GetMenuData(std::string_view name) const { return menuValueMap[name]; }
  /// A mission's enemies, from data/EnemyDataNew.plist, which is read once so that no mission waits for it.
  const PList& GetEnemyQueue(std::string_view missionKey) const { return enemyQueues[missionKey]; }
  /// `GetShopItem(keys::kCategory1, 0)` is the first front gun.
  const PList& GetShopItem(std::string_view category, int index) const {
    return GetShop()[category][Numbered("Gun", index + 1)];
  }

  /// Guns and planes whose next level costs less than `coins`.
  int CalculateItemsAvailableInShop(int coins);
  /// Unlocked sidekicks, not yet owned, that cost less than `coins`.
  int CalculateItemsAvailebleInSideKickShop(int coins);
  /// Guns and planes unlocked since the last visit to the shop.
  int CalculateShopItemsToBeUnlocked();

  void SetLanguage(std::string_view languageCode);
  /// Copies the preset "GameStates/<fileName>" over the stored progress. False, changing nothing, if there is none.
  bool LoadGameState(std::string_view fileName);

 private:
  PList mainValueMap{"GameData"};
  PList textValueMap{"GameDataText"};
  PList menuValueMap{"GameMenus"};
  PList enemyQueues{"EnemyDataNew"};

 public:
  FileHandler fileHandler{Saved(), mainValueMap};
  std::string _currentLangugeCode;
  // The last results of the three counters.
  int _numberOfItemsAvailableInShop = 0;
  int _numberOfItemsAvailableInSideKickShop = 0;
  int _numberOfShopItemTobeUnlocked = 0;
};

inline GameData& Design() { return *GameData::instance; }
inline FileHandler& Save() { return Design().fileHandler; }
inline bool IsFirstFlight() { return Save().currentMission == kFirstFlightMission; }

inline const std::string& MenuText(std::string_view section, std::string_view key) {
  return Design().GetMenuData(section).Text(key);
}

/// "stat<number>" of a shop item at a level from 1 to 5.
inline float ItemStat(const PList& item, int number, int level) {
  return item["Stats"][Numbered("stat", number)]["Level"].Float(Numbered("L", level));
}

inline int ItemPrice(const PList& item, int level) { return item["Price"].Int(Numbered("L", level)); }

/// "Mission<n>" of the game being played, as the design, text and queue lists all call it.
std::string CurrentMissionKey();

}  // namespace ww
