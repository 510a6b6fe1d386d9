#pragma once

#include <string>

namespace ww {

class PList;
class Store;

inline constexpr int kFirstFlightMission = 0;
inline constexpr int kLastMission = 33;
inline constexpr int kMaxItemLevel = 5;

/// The player's progress. Everyone changes it in memory (through `Save()`); it reaches the store with `SaveData`.
class FileHandler {
 public:
  /// `design` is the list "GameData". Both arguments outlive the record.
  FileHandler(Store& store, const PList& design) : store(store), design(design) {}

  /// Loads the record. Stored values outside their range are first brought back into it, in the store too.
  void ReadData();
  /// Writes every saved field and commits the store.
  void SaveData();
  /// Reads the equipment again, which the shop changes in the store directly.
  void ReadGuns();
  /// Deletes the stored progress for a new game. The fields keep their values until the next `ReadData`.
  void EmptyData();

  /// Sets `PlayerHealth` and `PlayerAttack` from `playerLevel`.
  void DeriveStats();
  /// Sets `xpRequiredThisLevel` from `playerLevel`.
  void UpdateXpRequired();
  /// How far the pilot is through the current level, 0 to 1.
  float XpFraction() const;

  /// Hearts live in the store only.
  int Hearts() const;
  /// Never leaves fewer than none.
  void AddHearts(int count);

  static constexpr int PlayerLevel = 1;

  // Equipment. Gun and plane levels are 0 while the item is not owned.
  std::string _frontGunStr;
  std::string _rearGunStr;
  std::string _currentPlane;
  int FrontGun = 0;
  int RearGun = 0;
  int planeSelected = 0;
  int machineGunLevel = 0;
  int multiCanonLevel = 0;
  int laserLevel = 0;
  int plasmaLevel = 0;
  int rocketLevel = 0;
  int backFireLevel = 0;
  int flameThrowerLevel = 0;
  int protonGunLevel = 0;
  int plane2Bought = 0;
  int plane3Bought = 0;
  int plane4Bought = 0;
  int plane5Bought = 0;
  int PowerUp = 0;  ///< The power-up running now. Not stored.

  // Sidekicks.
  int sidekickSelected1 = 0;
  int sidekickSelected2 = 0;
  int sidekickSelected3 = 0;
  int ZidEdaruBought = 0;
  int MechanicBought = 0;
  int RocketeerBought = 0;
  int ZapperBought = 0;
  int SueBought = 0;
  int catswalkerBought = 0;
  int slotsUnlocked = 0;
  int sideKickUnlocked = 0;       ///< How many are unlocked.
  int showSkUnlockAnimation = 0;  ///< Not stored.

  // The pilot.
  int playerLevel = 0;
  int playerXP = 0;             ///< Within the current level.
  int xpRequiredThisLevel = 0;  ///< Not stored.
  int totalXP = 0;
  int TrainingLevel = 0;  ///< The level at the last gain of experience; some enemies scale by it.
  int TrainingPoints = 0;
  int totalKills = 0;
  int coins = 0;
  int logTotalCoins = 0;  ///< Every coin ever earned.
  int PlayerAttack = 0;
  int PlayerHealth = 0;
  int PlayerArmor = 0;
  int PlayerEnergy = 0;
  int PlayerShield = 0;
  float ShieldDamageFactor = 0;

  // The campaign.
  int currentMission = 0;
  int currentEvent = 0;  ///< The boss number of the last boss mission chosen.
  int missionsCompleted = 0;
  int missionUnlock = 0;  ///< 1 while a new flag is still to be dropped on the map.
  int bossUnlocked = 0;
  int lastLevelVisitingShop = 1;
  int dashTutorialTime = 0;

  // Survival records.
  int totalKillsSurvivalMode = 0;
  int totalWavesSurvivalMode = 0;
  int maxTimeSurvivalMode = 0;

 private:
  void RepairStore();
  void ReadEquipment();
  void ReadFlightTuning() const;

  Store& store;
  const PList& design;
};

}  // namespace ww
